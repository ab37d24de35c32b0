/*
 * Picks a body shape by searching the joined name and model for a fixed list of words, with
 * Generic when none occurs.
 */
#include "adb/DeviceForm.h"

#include <utility>

namespace DeviceForm {

Form detect(const QString &name, const QString &model)
{
    // Order decides: specific shapes precede "galaxy", so text with both "galaxy" and "fold" gives
    // Fold, and "tab ultra" gives Tablet.
    static const std::pair<QString, Form> tests[] = {
        {QStringLiteral("fold"), Form::Fold},     {QStringLiteral("flip"), Form::Flip},
        {QStringLiteral("tab"), Form::Tablet},    {QStringLiteral("pad"), Form::Tablet},
        {QStringLiteral("ultra"), Form::Ultra},   {QStringLiteral("pixel"), Form::Pixel},
        {QStringLiteral("plus"), Form::Plus},     {QStringLiteral("+"), Form::Plus},
        {QStringLiteral("galaxy"), Form::Base},
    };
    const QString text = (name + QLatin1Char(' ') + model).toLower();
    for (const auto &[word, form] : tests) {
        if (text.contains(word))
            return form;
    }
    return Form::Generic;
}

} // namespace DeviceForm
