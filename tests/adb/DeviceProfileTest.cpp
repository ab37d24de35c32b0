/*
 * Checks the steps that turn a phone's getprop output into a name and a form, without any device:
 * parsing the lines, filling a DeviceProfile, looking the model up in the catalogue, choosing
 * brand and name, and picking the form from words in the name. Most tests are tables of inputs
 * with expected results, where the odd rows mark the limits of a rule. CatalogFile writes small
 * catalogues to disk because DeviceCatalog reads from a path; two tests use the catalogue the
 * program carries.
 */
#include "adb/BundledTool.h"
#include "adb/DeviceCatalog.h"
#include "adb/DeviceForm.h"
#include "adb/DeviceNames.h"
#include "adb/DeviceProfile.h"

#include "Printers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GetpropTest, ReadsBracketedLines)
{
    // Spaces and tabs around a line are dropped, but a carriage return at its end makes the line
    // unreadable. Lines without the "]: [" separator, without the closing bracket or with an empty
    // key are skipped, and the rest are still read.
    const PropertyMap properties = parseGetprop(QStringLiteral(
        " \t[ro.product.model]: [SM-G991B]\t \n"
        "[ro.serialno]: []\n"
        "[ro.carriage]: [x]\r\n"
        "[no.separator] [x]\n"
        "[no.end]: [x\n"
        "[]: [empty key]\n"
        "[odd]: [a]: [b]]\n"
        "[dup]: [first]\n"
        "[dup]: [second]\n"
        "\n"));
    // An empty value is kept as a property that is present. In the "odd" line the key ends at the
    // first "]: [" and only the last bracket is removed, which leaves "a]: [b]". Of two lines with
    // the same key the later wins.
    const PropertyMap expected{
        {QStringLiteral("ro.product.model"), QStringLiteral("SM-G991B")},
        {QStringLiteral("ro.serialno"), QString()},
        {QStringLiteral("odd"), QStringLiteral("a]: [b]")},
        {QStringLiteral("dup"), QStringLiteral("second")},
    };
    EXPECT_EQ(properties, expected);
}

TEST(DeviceProfileTest, FillsFieldsFromProperties)
{
    // The marketing name is the first one in the order of the keys here that is not empty: the
    // empty ro.product.marketname is passed over, and "Galaxy S21" wins over "later". With no
    // manufacturer property in the map, the brand supplies the second field.
    const PropertyMap properties{
        {QStringLiteral("ro.serialno"), QStringLiteral("R58M")},
        {QStringLiteral("ro.product.marketname"), QString()},
        {QStringLiteral("ro.vendor.product.marketname"), QStringLiteral("Galaxy S21")},
        {QStringLiteral("ro.config.marketing_name"), QStringLiteral("later")},
        {QStringLiteral("ro.product.brand"), QStringLiteral("samsung")},
        {QStringLiteral("ro.product.model"), QStringLiteral("SM-G991B")},
        {QStringLiteral("ro.build.version.release"), QStringLiteral("14")},
        {QStringLiteral("ro.build.version.sdk"), QStringLiteral("+34")},
    };
    const DeviceProfile expected{QStringLiteral("R58M"), QStringLiteral("samsung"), QStringLiteral("Galaxy S21"),
                                 QStringLiteral("SM-G991B"), QStringLiteral("14"), 34, std::nullopt};
    EXPECT_EQ(DeviceProfile::fromProperties(properties, QStringLiteral("adb-serial")), expected);

    // Without properties the serial falls back to the argument and the model is an empty string,
    // while the other fields stay unset.
    const DeviceProfile bare = DeviceProfile::fromProperties({}, QStringLiteral("adb-serial"));
    EXPECT_EQ(bare, (DeviceProfile{QStringLiteral("adb-serial"), std::nullopt, std::nullopt, QString(), std::nullopt,
                                   std::nullopt, std::nullopt}));
}

TEST(DeviceProfileTest, BlankHardwareSerialsCountAsAbsent)
{
    // An unset optional means the property is missing; an empty or blank text means the phone
    // reported it without content. Both must lead on to the next source: ro.serialno, then
    // ro.boot.serialno, then the adb serial.
    const struct {
        std::optional<QString> serialno;
        std::optional<QString> bootSerialno;
        QString expected;
    } cases[] = {
        {QStringLiteral("R58M"), QStringLiteral("BOOT"), QStringLiteral("R58M")},
        {QString(), QStringLiteral("BOOT"), QStringLiteral("BOOT")},
        {QStringLiteral("  "), std::nullopt, QStringLiteral("adb-serial")},
        {std::nullopt, QStringLiteral("\t"), QStringLiteral("adb-serial")},
        {std::nullopt, QStringLiteral("BOOT"), QStringLiteral("BOOT")},
    };
    for (const auto &entry : cases) {
        PropertyMap properties;
        // Inserted only when set, so that the missing and the blank case really reach
        // fromProperties() as different maps.
        if (entry.serialno)
            properties.insert(QStringLiteral("ro.serialno"), *entry.serialno);
        if (entry.bootSerialno)
            properties.insert(QStringLiteral("ro.boot.serialno"), *entry.bootSerialno);
        EXPECT_EQ(DeviceProfile::fromProperties(properties, QStringLiteral("adb-serial")).hardwareSerial, entry.expected);
    }
}

TEST(DeviceProfileTest, SdkIsAStrictDecimal)
{
    // A sign followed by ASCII digits is accepted. A trailing space, a sign alone, full-width
    // digits and a number too large for 64 bits give no value, not a partial or clipped one.
    const struct {
        QString text;
        std::optional<qint64> expected;
    } cases[] = {
        {QStringLiteral("34"), 34},          {QStringLiteral("+34"), 34},   {QStringLiteral("-1"), -1},
        {QStringLiteral("34 "), std::nullopt}, {QString(), std::nullopt},   {QStringLiteral("+"), std::nullopt},
        {QStringLiteral("３４"), std::nullopt}, {QStringLiteral("99999999999999999999"), std::nullopt},
    };
    for (const auto &entry : cases) {
        const PropertyMap properties{{QStringLiteral("ro.build.version.sdk"), entry.text}};
        EXPECT_EQ(DeviceProfile::fromProperties(properties, QStringLiteral("s")).sdk, entry.expected)
            << qPrintable(entry.text);
    }
}

// A catalogue in a temporary folder that is removed with the object, so the object must live until
// the DeviceCatalog has read the path.
class CatalogFile
{
public:
    // The folder member exists before this body runs, and the QFile closes at its end, so the
    // content is on disk before a reader can ask for the path.
    explicit CatalogFile(const QByteArray &content)
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // The catalogue's own form: "{", one member a line (sorted by key), "}".
    static CatalogFile ofLines(const QList<QByteArray> &members)
    {
        // Two members A and B give "{", "A,", "B", "}" on four lines; no members give "{" and "}"
        // with no blank line between them.
        return CatalogFile("{\n" + members.join(",\n") + (members.isEmpty() ? "" : "\n") + "}\n");
    }
    QString path() const { return m_folder.filePath(QStringLiteral("device-names.json")); }

private:
    QTemporaryDir m_folder;
};

TEST(DeviceCatalogTest, FindsModelsWhoseLineIsAnObjectOfStringsWithBrandAndName)
{
    // Members are in byte order, capitals before small letters, which is why "lower-case" comes
    // last.
    const auto good = CatalogFile::ofLines({R"("EMPTY":{})", R"("NO-NAME":{"b":"x"})",
                                            R"("SM-G991B":{"b":"Samsung","n":"Galaxy S21 5G","x":"ignored"})",
                                            R"("WRONG":{"b":"x","n":1})", R"("lower-case":{"b":"b","n":"n"})"});
    const DeviceCatalog catalog(good.path());
    // The size counts member lines, including the three that entry() refuses, so it is not the
    // number of usable models.
    EXPECT_EQ(catalog.size(), 5);
    EXPECT_EQ(catalog.entry(QStringLiteral("SM-G991B")),
              (DeviceCatalog::Entry{QStringLiteral("Samsung"), QStringLiteral("Galaxy S21 5G")}));
    EXPECT_EQ(catalog.entry(QStringLiteral("lower-case")), (DeviceCatalog::Entry{QStringLiteral("b"), QStringLiteral("n")}));
    // Covers the unusable lines, the wrong case, a mere prefix of a model, a code before the first
    // line, codes that fall between lines, and the empty code.
    for (const char *missing : {"EMPTY", "NO-NAME", "WRONG", "LOWER-CASE", "SM-G991", "A", "ZZZ", ""})
        EXPECT_FALSE(catalog.entry(QString::fromLatin1(missing))) << missing;

    // Any other form of the file, valid JSON or not, is an empty catalogue.
    for (const QByteArray &other : {QByteArray(R"({"SM-G991B": {"b": "Samsung", "n": "Galaxy S21 5G"}})"),
                                    QByteArray("{\n" R"("SM-G991B":{"b":"Samsung","n":"Galaxy S21 5G"})"),
                                    QByteArray("[1]"), QByteArray("not json"), QByteArray()}) {
        // A named object, so the folder still exists when the catalogue is opened on the next
        // line.
        const CatalogFile file(other);
        const DeviceCatalog empty(file.path());
        EXPECT_EQ(empty.size(), 0) << other.constData();
        EXPECT_FALSE(empty.entry(QStringLiteral("SM-G991B"))) << other.constData();
    }
    // The temporary CatalogFile lives to the end of the full expression, long enough for the
    // constructor to read it. An empty catalogue and a missing file both give size 0, not an
    // error.
    EXPECT_EQ(DeviceCatalog(CatalogFile::ofLines({}).path()).size(), 0);
    EXPECT_EQ(DeviceCatalog(QStringLiteral("/nonexistent.json")).size(), 0);
}

TEST(DeviceCatalogTest, CarriedCatalogueKnowsCommonPhones)
{
    const DeviceCatalog &catalog = DeviceCatalog::shared();
    // A lower bound, so the test holds when the carried list gains or loses a few models.
    EXPECT_GT(catalog.size(), 10000);
    EXPECT_EQ(catalog.entry(QStringLiteral("SM-G991B")),
              (DeviceCatalog::Entry{QStringLiteral("Samsung"), QStringLiteral("Galaxy S21 5G")}));
    // With no catalogue argument the carried one is used, and with no manufacturer or marketing
    // name both results must come from it.
    EXPECT_EQ(resolveBrandAndName(QStringLiteral("Pixel 7"), std::nullopt, std::nullopt),
              (BrandAndName{QStringLiteral("Google"), QStringLiteral("Pixel 7")}));
}

// Every model of the carried file is found with its own brand and name, and codes next to them in
// order are not mistaken for them.
TEST(DeviceCatalogTest, FindsEveryCarriedModelAndNothingBetweenThem)
{
    // Reads the same file with Qt's JSON parser, as an independent account of what the catalogue's
    // own lookup should find. If the file cannot be located, the open fails and the test stops
    // here.
    QFile file(BundledTool::url(QStringLiteral("device-names.json")).value_or(QString()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject models = QJsonDocument::fromJson(file.readAll()).object();
    const DeviceCatalog &catalog = DeviceCatalog::shared();
    qsizetype named = 0;
    for (auto model = models.constBegin(); model != models.constEnd(); ++model) {
        const QJsonObject fields = model->toObject();
        if (!fields.contains(QStringLiteral("b")) || !fields.contains(QStringLiteral("n")))
            continue;
        ++named;
        const auto found = catalog.entry(model.key());
        ASSERT_TRUE(found.has_value()) << model.key().toStdString();
        EXPECT_EQ(*found, (DeviceCatalog::Entry{fields.value(QStringLiteral("b")).toString(),
                                                fields.value(QStringLiteral("n")).toString()}))
            << model.key().toStdString();
        // The added character sorts right after the model itself, so a search that lands on the
        // nearest line without comparing the whole code would be caught.
        EXPECT_FALSE(catalog.entry(model.key() + QStringLiteral("\u0001")).has_value()) << model.key().toStdString();
    }
    // Since the size counts all member lines and this loop only those with both fields, equality
    // also shows that no carried line lacks a brand or a name.
    EXPECT_EQ(catalog.size(), named);
    EXPECT_FALSE(catalog.entry(QString()).has_value());
}

TEST(DeviceNamesTest, CanonicalBrand)
{
    // Surrounding whitespace and case do not matter, and the result is the brand's own spelling,
    // not just a capital first letter: "vivo" stays small, "lge" becomes "LG" and "HMD Global" is
    // shortened.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("samsung"), QStringLiteral("Samsung")}, {QStringLiteral("SAMSUNG"), QStringLiteral("Samsung")},
        {QStringLiteral(" samsung\t"), QStringLiteral("Samsung")}, {QStringLiteral("lge"), QStringLiteral("LG")},
        {QStringLiteral("HMD Global"), QStringLiteral("HMD")},   {QStringLiteral("vivo"), QStringLiteral("vivo")},
        {QStringLiteral("fairphone"), QStringLiteral("Fairphone")}, {QStringLiteral("bQ"), QStringLiteral("BQ")},
        {QString(), QString()},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(canonicalBrand(input), expected) << qPrintable(input);
}

TEST(DeviceNamesTest, ResolvesBrandAndNameFromProfileThenCatalogue)
{
    const auto file = CatalogFile::ofLines({R"("NONAME":{"b":"Acme","n":""})", R"("SM-A515F":{"b":"Samsung","n":"Galaxy A51"})",
                                            R"("lower":{"b":"Low","n":"Lower"})"});
    const DeviceCatalog catalog(file.path());
    const std::optional<QString> none;
    // The model is looked up in capitals with hyphens: "sm_a515f" finds SM-A515F, while "lower"
    // becomes "LOWER" and misses its small-letter line. The phone's own values win over the
    // catalogue. An empty manufacturer still counts as given and leaves the brand empty, but an
    // empty marketing name gives way to the catalogue's, and an empty name there to the model
    // code.
    const struct {
        QString model;
        std::optional<QString> manufacturer;
        std::optional<QString> marketingName;
        BrandAndName expected;
    } cases[] = {
        {QStringLiteral("sm_a515f"), none, none, {QStringLiteral("Samsung"), QStringLiteral("Galaxy A51")}},
        {QStringLiteral("SM-A515F"), QStringLiteral("samsung"), QStringLiteral("My A51"),
         {QStringLiteral("Samsung"), QStringLiteral("My A51")}},
        {QStringLiteral("SM-A515F"), QString(), QString(), {QString(), QStringLiteral("Galaxy A51")}},
        {QStringLiteral("NONAME"), none, none, {QStringLiteral("Acme"), QStringLiteral("NONAME")}},
        {QStringLiteral("lower"), none, none, {QString(), QStringLiteral("lower")}},
        {QStringLiteral("X1"), QStringLiteral("fairphone"), none, {QStringLiteral("Fairphone"), QStringLiteral("X1")}},
        {QString(), none, none, {QString(), QString()}},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(resolveBrandAndName(entry.model, entry.manufacturer, entry.marketingName, catalog), entry.expected)
            << qPrintable(entry.model);
}

TEST(DeviceFormTest, FirstMatchingWordDecides)
{
    using DeviceForm::Form;
    // The order of the checks decides when several words match: "Galaxy Z Flip Ultra" is a Flip,
    // not an Ultra. Words are also found inside others, so "Stable" counts as a tablet through
    // "tab", and a "+" counts as Plus.
    const struct {
        QString name;
        QString model;
        Form expected;
    } cases[] = {
        {QStringLiteral("Galaxy Z Fold5"), QStringLiteral("SM-F946B"), Form::Fold},
        {QStringLiteral("Galaxy Z Flip Ultra"), QString(), Form::Flip},
        {QStringLiteral("Galaxy Tab S9"), QString(), Form::Tablet},
        {QStringLiteral("Xiaomi Pad 6"), QString(), Form::Tablet},
        {QStringLiteral("Galaxy S23 Ultra"), QString(), Form::Ultra},
        {QStringLiteral("Pixel 8"), QString(), Form::Pixel},
        {QStringLiteral("OnePlus 12"), QString(), Form::Plus},
        {QStringLiteral("Galaxy S24+"), QString(), Form::Plus},
        {QStringLiteral("Galaxy A51"), QString(), Form::Base},
        {QStringLiteral("Stable phone"), QString(), Form::Tablet},
        {QStringLiteral("Moto G"), QStringLiteral("XT2345"), Form::Generic},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(DeviceForm::detect(entry.name, entry.model), entry.expected) << qPrintable(entry.name);
}

} // namespace
