/*
 * Checks the rules behind the calls and contacts screens on plain objects, with no bridge and no
 * scene. Call records and call states go in and the shown text comes out, contact rows pass
 * through the search filter, and an edited contact is read back from its editor. The last test
 * writes real files in a temporary folder. The tests share no state.
 */
#include "calls/CallPresentation.h"
#include "calls/ContactEditorModel.h"
#include "calls/ContactsFilterModel.h"
#include "calls/TextFileExport.h"
#include "platform/RecordListModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CallPresentationTest, RecentCallRowsReadByNameBadgeOrNumber)
{
    struct Case
    {
        QString name, number;
        int type;
        QString title, word, symbol;
        bool suspicious;
    };
    // Type 3 has its own word but keeps the incoming arrow, and type 7, which has no word of its
    // own, reads as incoming. Both suspicious rows have 스팸 or 스미싱 in the name.
    const QList<Case> cases{
        {"엄마", "01012345678", 1, "엄마", "수신", "arrow.down.left", false},
        {"", "01012345678", 2, "010-1234-5678", "발신", "arrow.up.right", false},
        {"", "01012345678", 3, "010-1234-5678", "부재중", "arrow.down.left", false},
        {"", "01012345678", 7, "010-1234-5678", "수신", "arrow.down.left", false},
        // A name is kept as it is, even blank; only an empty one falls back.
        {" ", "01012345678", 1, " ", "수신", "arrow.down.left", false},
        {"스팸 의심", "0701234", 1, "스팸 의심", "수신", "arrow.down.left", true},
        {"택배 스미싱", "15880000", 3, "택배 스미싱", "부재중", "arrow.down.left", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.name + "|" + c.number).toStdString());
        EXPECT_EQ(CallPresentation::title(c.name, c.number), c.title);
        EXPECT_EQ(CallPresentation::typeWord(c.type), c.word);
        EXPECT_EQ(CallPresentation::directionSymbol(c.type), c.symbol);
        EXPECT_EQ(CallPresentation::suspicious(c.name, c.number), c.suspicious);
    }
    // A nameless emergency broadcast reads as its badge, not as the raw sender.
    EXPECT_NE(CallPresentation::title("", "CMAS"), QStringLiteral("CMAS"));
    EXPECT_FALSE(CallPresentation::title("", "CMAS").isEmpty());
}

TEST(CallPresentationTest, CallStatesGiveTheirLineAndButtons)
{
    struct Case
    {
        QString state;
        bool incoming;
        QString text;
        bool answer;
    };
    // An answer is offered for the one row that is both ringing and incoming. A state without a
    // text of its own, such as "connecting", is shown as it came.
    const QList<Case> cases{
        {"ringing", true, "수신 전화…", true},    {"ringing", false, "벨 울리는 중…", false},
        {"dialing", false, "발신 중…", false},     {"active", true, "통화 중", false},
        {"holding", false, "대기 중", false},     {"connecting", true, "connecting", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        EXPECT_EQ(CallPresentation::stateText(c.state, c.incoming), c.text);
        EXPECT_EQ(CallPresentation::offersAnswer(c.state, c.incoming), c.answer);
    }
}

TEST(ContactsFilterModelTest, SearchTrimsFoldsCaseAndMatchesNameOrNumberInPhoneOrder)
{
    RecordListModel source({"id", "name", "number", "photo"});
    source.setRows({{{"id", "1"}, {"name", "Kim Minji"}, {"number", "010-1234-5678"}},
                    {{"id", "2"}, {"name", "박서준"}, {"number", "01099991234"}},
                    {{"id", "3"}, {"name", ""}, {"number", "021234"}}});
    ContactsFilterModel filter;
    filter.setSourceModel(&source);
    // Joins the ids in row order, so a comparison checks the order as well as the matches.
    const auto shown = [&] {
        QStringList ids;
        for (int row = 0; row < filter.count(); ++row)
            ids.append(filter.get(row).value("id").toString());
        return ids.join(',');
    };
    // Numbers match as stored, hyphens included: "1234" is found in all three, but "0101234" is
    // not in "010-1234-5678", because the hyphen breaks the run of digits.
    const QList<QPair<QString, QString>> cases{
        {"", "1,2,3"},        {"  \t ", "1,2,3"},  {"KIM", "1"},      {" minji\t", "1"},
        {"1234", "1,2,3"},    {"010-1234", "1"},   {"0101234", ""},   {"서준", "2"},
        {"없는 사람", ""},
    };
    for (const auto &[query, expected] : cases) {
        SCOPED_TRACE(query.toStdString());
        filter.setQuery(query);
        EXPECT_EQ(shown(), expected);
    }
    // The list changing under a query keeps the query applied.
    filter.setQuery("kim");
    source.setRows({{{"id", "4"}, {"name", "kimchi"}, {"number", ""}}, {{"id", "5"}, {"name", "lee"}, {"number", ""}}});
    EXPECT_EQ(shown(), "4");
}

TEST(ContactEditorModelTest, SavesWithANameOrAPhoneNumberThatIsNotBlank)
{
    struct Case
    {
        QString name;
        QStringList phones;
        QString email;
        bool canSave;
    };
    // An e-mail address alone does not make a contact worth saving, while one phone number does,
    // even with spaces around it.
    const QList<Case> cases{
        {"", {""}, "", false},
        {" \t", {" "}, "a@b.c", false},
        {"", {" 010 "}, "", true},
        {"엄마", {}, "", true},
        {"\n", {}, "", true},  // only spaces and tabs count as blank
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ContactDetail detail;
        detail.name = c.name;
        for (const QString &phone : c.phones)
            detail.phones.append({QUuid::createUuid(), phone, "mobile"});
        if (!c.email.isEmpty())
            detail.emails.append({QUuid::createUuid(), c.email, "home"});
        ContactEditorModel editor(detail);
        EXPECT_EQ(editor.canSave(), c.canSave);
    }
}

TEST(ContactEditorModelTest, EditsKeepOrderLabelsAndBlankRowsUntilTheBridgeDropsThem)
{
    ContactDetail stored{"c7", "엄마", {{QUuid::createUuid(), "010", "pager"}}, {}, "회사", "메모"};
    ContactEditorModel editor(stored);
    // The indexes follow the rows as they stand: two adds give "010", "", "", the edits make that
    // "010", "  ", "02", and removing row 0 leaves "  " and "02".
    editor.phones()->add();
    editor.phones()->add();
    editor.phones()->setValue(1, "  ");
    editor.phones()->setValue(2, "02");
    editor.emails()->add();
    editor.phones()->remove(0);

    const ContactDetail edited = editor.detail();
    EXPECT_EQ(edited.id, "c7");
    ASSERT_EQ(edited.phones.size(), 2);
    EXPECT_EQ(edited.phones[0].value, "  ");
    EXPECT_EQ(edited.phones[0].label, "mobile");
    EXPECT_EQ(edited.phones[1].value, "02");
    ASSERT_EQ(edited.emails.size(), 1);
    EXPECT_EQ(edited.emails[0].label, "home");
    // Rows are told apart by id, so two rows added one after the other must not share one.
    EXPECT_NE(edited.phones[0].id, edited.phones[1].id);

    // A label the editor does not offer survives untouched.
    ContactEditorModel other(stored);
    other.setName("어머니");
    EXPECT_EQ(other.detail().phones[0].label, "pager");
    EXPECT_EQ(CallPresentation::labelName("pager"), "기타");

    // A new contact has an empty id and starts with one phone row, so there is a field to type in.
    const ContactDetail fresh = ContactEditorModel::newContact();
    EXPECT_TRUE(fresh.id.isEmpty());
    ASSERT_EQ(fresh.phones.size(), 1);
    EXPECT_EQ(fresh.phones[0].label, "mobile");
}

TEST(TextFileExportTest, ReplacesTheOldFileWholeAndReportsAFailedWrite)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Quorvanta-contacts.vcf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the new text, so any of the old bytes left behind would show up in the
    // comparison.
    old.write(QByteArray(4096, 'x'));
    old.close();

    // An empty result means success; a failure returns a text that is not empty.
    EXPECT_EQ(writeTextExport(path, "FN:엄마\r\n"), "");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Both files are opened without text mode, so this compares exact bytes: the \r\n must stay as
    // given and the Korean must be UTF-8 with no byte order mark.
    EXPECT_EQ(written.readAll(), QString("FN:엄마\r\n").toUtf8());

    EXPECT_FALSE(writeTextExport(folder.filePath("missing/folder/x.csv"), "a").isEmpty());
    // The target is a folder: the write fails and the folder stays.
    EXPECT_FALSE(writeTextExport(folder.path(), "a").isEmpty());
}

} // namespace
