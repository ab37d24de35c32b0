/*
 * Builds fonts from the family lists AppFont gives for the default locale.
 */
#include "ui/Typeface.h"

#include "ui/AppFont.h"

QFont Typeface::font(int pixelSize, int weight)
{
    QFont font;
    font.setFamilies(AppFont::families(QLocale()));
    font.setPixelSize(pixelSize);
    // Qt 6 weights run from 1 to 1000, with 400 normal and 700 bold.
    font.setWeight(QFont::Weight(weight));
    return font;
}

QFont Typeface::monospacedFont(int pixelSize)
{
    QFont font;
    font.setFamilies(AppFont::monospacedFamilies(QLocale()));
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}
