/*
 * Tests a package name against one pattern that must cover the whole text.
 */
#include "bridge/AndroidPackageName.h"

#include <QRegularExpression>

bool AndroidPackageName::isValid(const QString &name)
{
    // "com.example" passes, "com" lacks a second part, and \z, unlike $, also rejects a trailing
    // line break.
    static const QRegularExpression grammar(
        QStringLiteral(R"(\A[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+\z)"));
    return grammar.match(name).hasMatch();
}
