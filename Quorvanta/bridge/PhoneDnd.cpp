/*
 * Reads the do-not-disturb state; an empty payload gives no access and the filter "unknown".
 */
#include "bridge/PhoneDnd.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

PhoneDnd PhoneDnd::decode(const QJsonObject &json)
{
    return PhoneDnd{boolean(json, QStringLiteral("access")).value_or(false),
                    string(json, QStringLiteral("filter")).value_or(QStringLiteral("unknown"))};
}
