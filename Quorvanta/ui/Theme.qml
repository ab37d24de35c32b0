pragma Singleton
import QtQuick
import Quorvanta.Ui

// The design tokens: adaptive colours (light and dark tables, following the desktop's colour
// scheme), the avatar palette, the font scale, materials and springs.
QtObject {
    // Follows the desktop; a screen may force it for a preview.
    property bool dark: DesktopColorScheme.dark

    function adaptive(light, darkValue) { return dark ? darkValue : light }
    function blackOrWhite(lightAlpha, darkAlpha) {
        return dark ? Qt.rgba(1, 1, 1, darkAlpha) : Qt.rgba(0, 0, 0, lightAlpha)
    }

    readonly property color appBackground: adaptive("#F5F7FA", "#0E1116")
    readonly property color surface: adaptive("#FFFFFF", "#1A1F27")
    readonly property color surfaceSecondary: adaptive("#F2F5F9", "#222934")
    readonly property color surfaceSunken: adaptive("#ECEFF3", "#14181F")
    readonly property color surfaceRaised: adaptive("#FFFFFF", "#2C3340")
    readonly property color textPrimary: adaptive("#18191C", "#FFFFFF")
    readonly property color brandAccent: adaptive("#0E8657", "#2BC489")
    readonly property color brandAccentDeep: adaptive("#0B7A4F", "#22A874")
    // The accent for small text and for fills under white text: 4.5:1 where the bright accent is not.
    readonly property color accentText: adaptive("#096B45", "#2BC489")
    // The accent for small text on the lessons' phone screens, which are dark in both schemes.
    readonly property color accentTextOnDark: "#2BC489"
    readonly property color success: adaptive("#218A3C", "#30D158")
    readonly property color warning: adaptive("#A8641A", "#FF9F0A")
    readonly property color danger: adaptive("#E5484D", "#FF453A")
    // The same meanings for small text: 4.5:1 on every light surface.
    readonly property color successText: adaptive("#1E7B36", "#30D158")
    readonly property color dangerText: adaptive("#C4282E", "#FF453A")
    // Fills under white text, in both schemes: 4.5:1.
    readonly property color accentFill: "#0B7A4F"
    readonly property color accentFillPressed: "#086240"
    // Fills of destructive actions under white text, in both schemes: 4.5:1.
    readonly property color dangerFill: "#C4282E"
    readonly property color dangerFillPressed: "#A21F24"

    readonly property color textSecondary: blackOrWhite(0.62, 0.77)
    // Dark enough for 4.5:1 on every light surface: dates and footnotes must stay readable.
    readonly property color textTertiary: blackOrWhite(0.58, 0.53)
    readonly property color textQuaternary: blackOrWhite(0.36, 0.36)
    readonly property color hairline: blackOrWhite(0.1, 0.1)
    readonly property color subtleFill: blackOrWhite(0.06, 0.06)
    // The toolkit's primary (label) colour, used at low opacity for hover fills.
    readonly property color primary: adaptive("#000000", "#FFFFFF")

    readonly property color onAccent: "#FFFFFF"
    // A disabled control in both schemes: a quiet fill and a faint label, so it stands out less
    // than any enabled one (a dimmed accent fill lets a dark window through and gains contrast).
    readonly property color disabledFill: blackOrWhite(0.05, 0.08)
    readonly property color disabledLabel: textQuaternary
    // Deep enough for white initials at 4.5:1, even on the lighter top of the disc.
    readonly property var avatarPalette: ["#3A4FC2", "#0F6F66", "#6B3FD0", "#B4245E", "#A24A0C", "#4B5565"]

    // Translucent panels: the desktop has no blur behind windows, so a mostly opaque tint.
    readonly property color thinPanel: adaptive(Qt.rgba(0.98, 0.98, 0.99, 0.88), Qt.rgba(0.12, 0.14, 0.17, 0.88))
    readonly property color ultraThinPanel: adaptive(Qt.rgba(0.98, 0.98, 0.99, 0.8), Qt.rgba(0.12, 0.14, 0.17, 0.8))

    // The corner radius of every sheet and dialog.
    readonly property real sheetRadius: 12

    // Hangul, kana and Han characters all come from Noto Sans CJK, emoji from Noto Color Emoji.
    function font(pixelSize, weight) { return Typeface.font(pixelSize, weight) }

    readonly property font display28: font(28, Font.DemiBold)
    readonly property font title26: font(26, Font.Bold)
    readonly property font title22: font(22, Font.DemiBold)
    readonly property font headline17: font(17, Font.DemiBold)
    readonly property font headline15: font(15, Font.DemiBold)
    readonly property font cardTitle15: font(15, Font.DemiBold)
    readonly property font body13Medium: font(13, Font.Medium)
    readonly property font body13: font(13, Font.Normal)
    readonly property font caption12: font(12, Font.Medium)
    readonly property font caption11: font(11, Font.Normal)
    readonly property font footnote11: font(11, Font.Normal)
    readonly property font micro10: font(10, Font.Normal)
    // Fixed-pitch: the diagnostics text, figures that must not shift as they change.
    readonly property font monospaced11: Typeface.monospacedFont(11)
    readonly property font monospaced10: Typeface.monospacedFont(10)
    // Every section page's title.
    readonly property font pageTitle: title22

    readonly property var hoverSpring: Motion.spring(0.15, 0.85)
    readonly property var pressSpring: Motion.spring(0.12, 0.85)
    readonly property var navigationSpring: Motion.spring(0.3, 0.75)
    readonly property var gentleSpring: Motion.spring(0.35, 0.88)
    readonly property var snapSpring: Motion.spring(0.25, 1.0)
}
