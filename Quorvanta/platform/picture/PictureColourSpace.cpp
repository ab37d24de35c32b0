#include "platform/picture/PictureColourSpace.h"

#include <QPointF>

#include <optional>

namespace PictureColourSpace {

namespace {

std::optional<QColorSpace::TransferFunction> transferOf(int code)
{
    switch (code) {
    // BT.709 and its 10- and 12-bit forms are shown with sRGB's curve, as the sRGB default is.
    case 1:
    case 6:
    case 13:
    case 14:
    case 15:
        return QColorSpace::TransferFunction::SRgb;
    case 8:
        return QColorSpace::TransferFunction::Linear;
    default:
        return std::nullopt;
    }
}

} // namespace

QColorSpace fromNclx(int primaries, int transfer)
{
    const std::optional<QColorSpace::TransferFunction> curve = transferOf(transfer);
    if (!curve)
        return {};
    switch (primaries) {
    case 1:
        return QColorSpace(QColorSpace::Primaries::SRgb, *curve);
    case 9: {
        // BT.2020, white D65.
        const QPointF white(0.3127, 0.3290);
        return QColorSpace(white, QPointF(0.708, 0.292), QPointF(0.170, 0.797), QPointF(0.131, 0.046), *curve);
    }
    case 12:
        return QColorSpace(QColorSpace::Primaries::DciP3D65, *curve);
    default:
        return {};
    }
}

QColorSpace fromIcc(const QByteArray &profile)
{
    // The profile header's data colour space.
    constexpr qsizetype dataColourSpace = 16;
    return profile.mid(dataColourSpace, 4) == "RGB " ? QColorSpace::fromIccProfile(profile) : QColorSpace();
}

} // namespace PictureColourSpace
