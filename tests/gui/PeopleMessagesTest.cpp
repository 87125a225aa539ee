// Failures a photographer can meet, said in their words: the first sentence
// names what happened to which file and what to do, the engine's report with
// its number stays under Details; failures the layer does not know keep the
// engine's text.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "common/Failure.h"
#include "common/desktop/PeopleMessages.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

// Checks how failure reports turn into sentences for people, first at the function and then
// through the window. The table feeds MessageForPeople a context, a number and an engine text, and
// compares both the sentence and the details put together from those same three values. The window
// test provokes a read-only failure with a save and looks at what the dialogs recorded. The
// read-only sentence is spelled out in both tests, so a change of its wording has to be made
// twice.
class PeopleMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  // The file name in a sentence comes from the context where there is one. With an empty context
  // it has to be taken from the description, from the path at its end.
  void knownFailuresGetASentenceForPeople_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");  // empty: not one for people
    QTest::newRow("read-only") << "/p/r1.jpg" << kFailureFile << "/p/r1.jpg is read-only"
                               << "Tessaly could not save r1.jpg because the file is read-only. Save a copy elsewhere, "
                                  "or change its permissions.";
    QTest::newRow("not a JPEG") << "" << kFailureFormat << "Not a JPEG file - hFFD8 expected at start of file /p/a.jpg"
                                << "Tessaly could not read a.jpg because it is not a JPEG file. It may be another kind "
                                   "of picture with a .jpg name; open it in a picture program and save it as JPEG.";
    // The description names the temporary file .b.jpg.tessaly-x.tmp, which means nothing to the
    // user; the sentence must name b.jpg from the context instead.
    QTest::newRow("disk full while saving")
        << "/p/b.jpg" << kFailureFile << "No space left on device  file=/p/.b.jpg.tessaly-x.tmp"
        << "Tessaly could not save b.jpg because the disk is full. Make room on the disk, then try again.";
    QTest::newRow("changed on disk")
        << "/p/c.jpg" << kFailureFile
        << "The photo changed on disk since it was read (another program wrote it); it was left as the other program "
           "made it  file=/p/c.jpg"
        << "Tessaly could not save c.jpg because another program changed it after Tessaly read it. Press Reset to read "
           "it again, then make your edits once more.";
    QTest::newRow("unreadable on load") << "" << kFailureFile << "Permission denied  file=/p/d.jpg"
                                        << "Tessaly could not read d.jpg because the system refused access to it or to "
                                           "its folder. Check the permissions of the file and of its folder.";
    // The context is empty as in the rows about reading, yet the sentence must say "save": here
    // the description decides which action failed.
    QTest::newRow("folder not writable") << "" << kFailureFile << "The folder cannot be written to  file=/p/e.jpg"
                                         << "Tessaly could not save e.jpg because its folder cannot be written to. "
                                            "Check the permissions of the folder, or save a copy elsewhere.";
    QTest::newRow("hard links") << "/p/f.jpg" << kFailureFile
                                << "The photo has 2 names (hard links); a save would give only this name the new file "
                                   "and leave the old photo under the others, so nothing was written  file=/p/f.jpg"
                                << "Tessaly could not save f.jpg because it has other names (hard links) that would "
                                   "keep the old photo. Nothing was written. Edit a copy, or remove the other names "
                                   "first.";
    // A reason without a sentence of its own is quoted in brackets, with the "file=" tail cut off.
    QTest::newRow("another system reason") << "" << kFailureFile << "Too many open files  file=/p/g.jpg"
                                           << "Tessaly could not read g.jpg because of an error of the system (Too "
                                              "many open files).";
    QTest::newRow("not a file failure") << "Create node failed /JPEG" << 91
                                        << "Object variable or With block variable not set"
                                        << "";
  }
  void knownFailuresGetASentenceForPeople() {
    QFETCH(QString, context);
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, text);
    const std::optional<PeopleMessage> message =
        MessageForPeople(context.toStdString(), Failure{number, description.toStdString()});
    if (text.isEmpty()) {
      // No message at all is expected here, not a message with an empty text.
      QVERIFY(!message);
      return;
    }
    // A failed QVERIFY leaves the function, so the lines below never dereference an empty
    // optional.
    QVERIFY(message);
    QCOMPARE(message->text, text);
    // The details keep the full engine report. With an empty context they begin with the line
    // break.
    QCOMPARE(message->details, context + "\r\n" + QString::number(number) + " : " + description);
  }

  // The save of a read-only photo in the window: one box, in people's words,
  // with the engine's report under its details.
  void savingAReadOnlyPhotoSaysWhatToDo() {
    MainWindowFixture w;
    const QString file = w.listCopies({QStringLiteral("Canon_40D.jpg")})[0];
    // The default mode of permissions() replaces all bits, so the owner's right to write goes too.
    std::filesystem::permissions(file.toStdString(), std::filesystem::perms::owner_read);
    w.controls().FileTitle->setFocus();
    w.controls().FileTitle->setText(QStringLiteral("Harbour"));
    QVERIFY(!w.form().SaveFile());
    // Comparing the whole list also proves that only one box came up.
    QCOMPARE(w.dialogs().messages(), QStringList{"Tessaly could not save Canon_40D.jpg because the file is read-only. "
                                                 "Save a copy elsewhere, or change its permissions."});
    // The details carry the full path, while the sentence has the bare file name.
    QVERIFY2(w.dialogs().messageDetails()[0].contains(QStringLiteral("-2147221504 : ") + file + " is read-only"),
             qPrintable(w.dialogs().messageDetails()[0]));
  }
};

QTEST_MAIN(PeopleMessagesTest)
#include "PeopleMessagesTest.moc"
