// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "support/file_size_limit.h"

// The two save commands through their shared dialog, and the copy to the clipboard: names,
// filters and what the dialog remembers, the file written, its pixels, and failed saves.

namespace morvane {

namespace {

// A fresh, empty working folder, where the dialog starts and where relative names land.
class WorkingFolder {
public:
  // The old working folder is read before the switch, so the destructor can go back to it.
  WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  // The destructor's body runs before the members are destroyed, so the process has already left
  // the folder when QTemporaryDir removes it.
  ~WorkingFolder() { QDir::setCurrent(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  QString Path(const QString& name) const { return folder_.filePath(name); }
  // Hidden entries are listed too, so a leftover of a save shows up under a dotted name as well.
  // Sorting by name gives the lists a fixed order to compare with.
  QStringList Names() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

private:
  QTemporaryDir folder_;
  QString previous_;
};

// Stands in for the user at the save dialog: records what each showing proposed, as
// "name | filter; filter | selected position", and gives `answer`.
class DialogUser {
public:
  explicit DialogUser(TForm1& form) {
    // The callback holds a pointer to this object, so the object must be alive whenever a save
    // command is triggered. It reads `answer` at each showing, which lets a test change the answer
    // between two commands.
    form.SetSaveDialogAsk([this](const QString& name, const QStringList& filters, int index) {
      proposals.push_back(name + " | " + filters.join("; ") + " | " + QString::number(index));
      return answer;
    });
  }
  // Set as {accepted, name, filter position}; false in the first place stands for Cancel.
  SaveDialogAnswer answer;
  std::vector<QString> proposals;
};

// A file that can't be opened gives empty bytes, so a signature check on it fails like any other
// mismatch.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The first bytes of the two formats. The tests judge the format by them and not by the extension,
// because a name ending in .bmp or .png may hold data of another format.
const QByteArray kBmpSignature("BM");
const QByteArray kJpegSignature("\xFF\xD8\xFF");

// The middle of a recorded proposal. With a name before it and a position after it, the whole
// reads "oscillogram01 | Bitmap files (*.bmp); All files (*.*) | 0".
const QString kBitmapProposal = QStringLiteral(" | Bitmap files (*.bmp); All files (*.*) | ");
const QString kJpegProposal = QStringLiteral(" | JPEG files (*.JPG); All files (*.*) | ");

// Runs `act` on the modal file dialog once it shows.
void AtTheFileDialog(const std::function<void(QFileDialog&)>& act) {
  // Call this before triggering the command: trigger() blocks while the dialog is open, and the
  // timer fires inside the dialog's own event loop. `act` is captured by value because this
  // function has returned by then.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A failed check here leaves only this callback; the test function itself runs on.
    QVERIFY(dialog != nullptr);
    act(*dialog);
    // Closes the dialog when `act` left it open, either on purpose or because one of its checks
    // failed and returned early. Without this the modal loop would never end and the test would
    // hang.
    if (dialog->isVisible()) dialog->reject();
  });
}

// QImage equality also compares the pixel format, so both sides of a comparison are first brought
// to the same one.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

// The tests answer the dialog in two ways: most through DialogUser, which replaces it, and those
// of the real dialog through AtTheFileDialog, which acts on Qt's own. The working folder is
// declared before the harness, so it outlives the window.
class ExportCommandsTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void firstUseProposesTheStartNameAndAddsTheExtension_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap") << "Enregistrersous1" << kBitmapProposal << "oscillogram01.bmp"
                            << kBmpSignature << QByteArray("bmp");
    QTest::newRow("jpeg") << "Jpeg1" << kJpegProposal << "oscillogram01.JPG" << kJpegSignature
                          << QByteArray("jpeg");
  }

  void firstUseProposesTheStartNameAndAddsTheExtension() {
    QFETCH(QString, item);
    QFETCH(QString, filters);
    QFETCH(QString, file);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, format);
    const WorkingFolder folder;
    FormHarness harness;
    DialogUser user(harness.Form());
    // The name has neither folder nor extension: the file must land in the working folder and get
    // its extension from the command.
    user.answer = {true, QStringLiteral("oscillogram01"), 0};

    harness.Item(qPrintable(item))->trigger();

    QCOMPARE(user.proposals, (std::vector<QString>{"oscillogram01" + filters + "0"}));
    QCOMPARE(folder.Names(), QStringList{file});
    QVERIFY(FileBytes(folder.Path(file)).startsWith(signature));
    // The reader is told the format the command should have written. A file it can't read has an
    // invalid size, which fails the comparison.
    QImageReader reader(folder.Path(file), format);
    QCOMPARE(reader.size(), QSize(541, 285));
    QVERIFY(harness.errors.empty());
  }

  void aNameWithAnotherExtensionKeepsItAndGetsTheCommandsFormat() {
    const WorkingFolder folder;
    FormHarness harness;
    DialogUser user(harness.Form());
    // An extension is added only to a name without one. Here .png stays, nothing is appended to
    // it, and the content is still a bitmap because the command decides the format.
    user.answer = {true, folder.Path("picture.png"), 0};

    harness.Item("Enregistrersous1")->trigger();

    QCOMPARE(folder.Names(), QStringList{"picture.png"});
    QVERIFY(FileBytes(folder.Path("picture.png")).startsWith(kBmpSignature));
  }

  // The dialog proposes the last confirmed name and filter position, whichever command
  // confirmed it; a cancelled dialog leaves both as they were and writes nothing.
  void theDialogRemembersTheLastConfirmedNameAndFilter() {
    const WorkingFolder folder;
    FormHarness harness;
    DialogUser user(harness.Form());
    const QString shot = folder.Path("shot.bmp");

    // Position 1, "All files", differs from the start position 0, so the later proposals show
    // whether the position was remembered along with the name.
    user.answer = {true, shot, 1};
    harness.Item("Enregistrersous1")->trigger();
    QCOMPARE(user.proposals.back(), "oscillogram01" + kBitmapProposal + "0");
    // Kept to prove that the cancelled JPEG command below leaves the file's content alone, not
    // just its name.
    const QByteArray bitmap = FileBytes(shot);
    QVERIFY(bitmap.startsWith(kBmpSignature));

    // The cancelled answer differs from the remembered one in both name and position. If either
    // were stored, the next proposal would show "other" or 0 in place of shot.bmp and 1.
    user.answer = {false, folder.Path("other"), 0};
    harness.Item("Jpeg1")->trigger();
    QCOMPARE(user.proposals.back(), shot + kJpegProposal + "1");
    QCOMPARE(folder.Names(), QStringList{"shot.bmp"});
    QCOMPARE(FileBytes(shot), bitmap);

    // Cancels from the other command as well, so the proposal after it shows that neither command
    // stores a cancelled answer.
    user.answer = {false, folder.Path("other"), 0};
    harness.Item("Enregistrersous1")->trigger();
    QCOMPARE(user.proposals.back(), shot + kBitmapProposal + "1");

    // Accepting the proposed bitmap name from the JPEG command replaces it with JPEG data.
    user.answer = {true, shot, 0};
    harness.Item("Jpeg1")->trigger();
    QCOMPARE(user.proposals.back(), shot + kJpegProposal + "1");
    QCOMPARE(folder.Names(), QStringList{"shot.bmp"});
    QVERIFY(FileBytes(shot).startsWith(kJpegSignature));

    // The answer is still the confirmed one from above, with position 0, so the proposal now ends
    // in "0". This fifth showing writes the bitmap again.
    harness.Item("Enregistrersous1")->trigger();
    QCOMPARE(user.proposals.back(), shot + kBitmapProposal + "0");
    QCOMPARE(user.proposals.size(), std::size_t{5});
    QVERIFY(harness.errors.empty());
    // Saving, confirmed or cancelled, must not start a redraw.
    QCOMPARE(harness.Redraws(), 0);
  }

  // Without a stand-in the window asks through Qt's own dialog, the same on every desktop.
  void theRealDialogProposesAndReturnsTheNameAndFilter() {
    const WorkingFolder folder;
    FormHarness harness;
    const QString all_files = QStringLiteral("All files (*.*)");

    // The callback captures by reference, which works because trigger() below returns only after
    // the dialog has closed, while the captured locals are still alive.
    AtTheFileDialog([&](QFileDialog& dialog) {
      QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
      QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog.nameFilters(), (QStringList{"Bitmap files (*.bmp)", all_files}));
      QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Bitmap files (*.bmp)"));
      QCOMPARE(dialog.selectedFiles(), QStringList{folder.Path("oscillogram01")});
      // With "All files" chosen the filter offers no extension, so the .bmp of typed.bmp must come
      // from the command.
      dialog.selectNameFilter(all_files);
      dialog.selectFile(QStringLiteral("typed"));
      // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
      // cast still reaches the file dialog's own version.
      static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    harness.Item("Enregistrersous1")->trigger();
    QCOMPARE(folder.Names(), QStringList{"typed.bmp"});

    // This callback only looks, so AtTheFileDialog rejects the dialog afterwards. The name
    // proposed is the one written, typed.bmp, not the bare "typed" that was entered.
    AtTheFileDialog([&](QFileDialog& dialog) {
      QCOMPARE(dialog.nameFilters(), (QStringList{"JPEG files (*.JPG)", all_files}));
      QCOMPARE(dialog.selectedNameFilter(), all_files);
      QCOMPARE(dialog.selectedFiles(), QStringList{folder.Path("typed.bmp")});
    });
    harness.Item("Jpeg1")->trigger();
    // The JPEG command was cancelled, so the file still holds the bitmap.
    QVERIFY(FileBytes(folder.Path("typed.bmp")).startsWith(kBmpSignature));
    QVERIFY(harness.errors.empty());
  }

  // Qt's own dialog speaks the interface's language: French at start-up, English after the
  // switch, French again after switching back.
  void theRealDialogFollowsTheInterfaceLanguage() {
    const WorkingFolder folder;
    FormHarness harness;
    // Button texts may carry an & that marks the shortcut letter; it is taken out before
    // comparing.
    const auto save_button = [](QFileDialog& dialog) {
      return dialog.findChild<QDialogButtonBox*>()
          ->button(QDialogButtonBox::Save)
          ->text()
          .remove('&');
    };
    const auto cancel_button = [](QFileDialog& dialog) {
      return dialog.findChild<QDialogButtonBox*>()
          ->button(QDialogButtonBox::Cancel)
          ->text()
          .remove('&');
    };
    // A null item means no switch before the dialog, which tests the language at start-up. The
    // last step returns to French to show that the English texts don't stick.
    const struct {
      const char* language_item;
      QString save;
      QString cancel;
    } steps[] = {{nullptr, "Enregistrer", "Annuler"},
                 {"English1", "Save", "Cancel"},
                 {"Franais1", "Enregistrer", "Annuler"}};
    for (const auto& step : steps) {
      if (step.language_item != nullptr) harness.Item(step.language_item)->trigger();
      // Filled in by the callback while the dialog is open. If the callback never reaches the
      // buttons, both stay empty and the comparisons below fail.
      QString save;
      QString cancel;
      AtTheFileDialog([&](QFileDialog& dialog) {
        save = save_button(dialog);
        cancel = cancel_button(dialog);
      });
      // The callback leaves the dialog open, so it ends as cancelled and no file is written in any
      // step.
      harness.Item("Enregistrersous1")->trigger();
      QCOMPARE(save, step.save);
      QCOMPARE(cancel, step.cancel);
    }
    QVERIFY(harness.errors.empty());
  }

  // The export takes the picture as last drawn: a value typed without Enter is not in it.
  void theSavedBitmapHoldsThePictureAsLastDrawn() {
    const WorkingFolder folder;
    FormHarness harness;
    DialogUser user(harness.Form());
    user.answer = {true, QStringLiteral("oscillogram01"), 0};
    // Taken before the typing, so it is the picture the saved file must match.
    const QImage drawn = Rgb32(harness.Picture());

    harness.Retype("EditFrequence", QStringLiteral("1000"));
    harness.Item("Enregistrersous1")->trigger();

    QCOMPARE(harness.Redraws(), 0);
    const QImage saved(folder.Path("oscillogram01.bmp"), "bmp");
    QCOMPARE(saved.size(), QSize(541, 285));
    // A bitmap stores these pixels without loss, so the file can be compared exactly; a JPEG could
    // not be.
    QCOMPARE(Rgb32(saved), drawn);
    // The typed value does change the picture once confirmed.
    harness.PressEnter("EditFrequence");
    QVERIFY(Rgb32(harness.Picture()) != drawn);
  }

  // Saving over a private file through a link: the link stays, the file it names gets the
  // picture and stays private.
  void aSaveKeepsTheFilesModeAndWritesThroughALink() {
    const WorkingFolder folder;
    QFile old(folder.Path("priv.bmp"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the picture saved before");
    old.close();
    // Only the owner may read and write, a mode that a newly created file would not normally have.
    // If the save replaced the file without carrying its mode over, the check below would notice.
    QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // The link holds the bare name "priv.bmp", which is resolved from the link's own folder.
    // symLinkTarget() gives back the full path, hence the comparison with Path().
    QVERIFY(QFile::link("priv.bmp", folder.Path("link.bmp")));
    FormHarness harness;
    DialogUser user(harness.Form());
    user.answer = {true, folder.Path("link.bmp"), 0};

    harness.Item("Enregistrersous1")->trigger();

    QVERIFY(harness.errors.empty());
    QCOMPARE(QFileInfo(folder.Path("link.bmp")).symLinkTarget(), folder.Path("priv.bmp"));
    QCOMPARE(FileBytes(folder.Path("priv.bmp")).left(2), kBmpSignature);
    // Qt reports the rights of the owner and those of the current user as separate flags. The test
    // owns the file, so both pairs are expected.
    QCOMPARE(QFile::permissions(folder.Path("priv.bmp")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Nothing else may remain in the folder, such as a temporary file used during the save.
    QCOMPARE(folder.Names(), (QStringList{"link.bmp", "priv.bmp"}));
  }

  // In French whatever the interface language, as the window's other messages.
  void aFailedSaveSaysWhyInFrenchAndChangesNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    // 304 characters with the extension, beyond the 255 that common file systems allow for one
    // name.
    const QString long_name = QString(300, QChar('n')) + ".bmp";
    QTest::newRow("bitmap into a missing folder")
        << "Enregistrersous1"
        << "missing/shot.bmp" << false
        << "Le fichier « shot.bmp » n'a pas pu être enregistré : le dossier n'existe pas.";
    QTest::newRow("jpeg over a file, past the size limit")
        << "Jpeg1"
        << "shot.JPG" << true
        << "Le fichier « shot.JPG » n'a pas pu être enregistré : le fichier dépasse la taille "
           "permise.";
    QTest::newRow("bitmap over a file, past the size limit")
        << "Enregistrersous1"
        << "shot.bmp" << true
        << "Le fichier « shot.bmp » n'a pas pu être enregistré : le fichier dépasse la taille "
           "permise.";
    // The message quotes 59 characters and an ellipsis, 60 in all, in place of the 304 of the
    // name.
    QTest::newRow("a name too long, quoted cut short")
        << "Enregistrersous1" << long_name << false
        << "Le fichier « " + QString(59, QChar('n')) +
               "… » n'a pas pu être enregistré : le nom est trop long.";
    QTest::newRow("a folder") << "Jpeg1"
                              << "folder.JPG" << false
                              << "Le fichier « folder.JPG » n'a pas pu être enregistré : c'est un "
                                 "dossier.";
    // The expected text holds a backslash followed by the letter n, so the message stays on one
    // line. The reason reported is the folder, not the line break.
    QTest::newRow("a line break in the name, shown escaped")
        << "Enregistrersous1"
        << "missing/two\nlines.bmp" << false
        << "Le fichier « two\\nlines.bmp » n'a pas pu être enregistré : le dossier n'existe pas.";
  }

  void aFailedSaveSaysWhyInFrenchAndChangesNothing() {
    QFETCH(QString, item);
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    const WorkingFolder folder;
    const QString target = folder.Path(file);
    // In this row the target itself is made a folder, so the save meets a directory where it wants
    // to write a file.
    if (file == "folder.JPG") QVERIFY(QDir(folder.Path("")).mkdir(file));
    const QByteArray before("the picture saved before");
    if (existing) {
      // The inner scope closes the file and so flushes it; its bytes are on disk before the save
      // starts.
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(before);
    }
    // Taken after the earlier file or folder is made, so that any difference later comes from the
    // save.
    const QStringList names = folder.Names();
    FormHarness harness;
    DialogUser user(harness.Form());
    user.answer = {true, target, 0};
    const QImage drawn = Rgb32(harness.Picture());

    {
      // The limit lasts only for this block, so the later save is free of it. The picture has 541
      // x 285 = 154185 pixels, far past 4096 bytes even at one byte each. The limit is on in every
      // row, but the other rows must still report their own reason.
      const morvane::FileSizeLimit limit(4096);
      harness.Item(qPrintable(item))->trigger();
    }

    // Exactly one message is expected: a failure reported twice would fail here too.
    QCOMPARE(harness.errors, std::vector<QString>{reason});
    QCOMPARE(folder.Names(), names);
    if (existing) QCOMPARE(FileBytes(target), before);
    QCOMPARE(harness.Redraws(), 0);
    QCOMPARE(Rgb32(harness.Picture()), drawn);
    QCOMPARE(harness.Edit("EditFrequence")->text(), QStringLiteral("200"));
    // The program carries on: the next save goes through.
    user.answer = {true, folder.Path("next"), 0};
    // "next" has no extension, so the command adds its own. The folder gains exactly one entry and
    // the error count stays at the one from before.
    harness.Item(qPrintable(item))->trigger();
    QCOMPARE(harness.errors.size(), std::size_t{1});
    QCOMPARE(folder.Names().size(), names.size() + 1);
  }

  void copyPutsThePictureOnTheClipboard() {
    FormHarness harness;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Puts something on the clipboard first. The empty text checked below then shows that the copy
    // replaced the old content and didn't just add an image beside it.
    clipboard->setText(QStringLiteral("held before"));

    harness.Item("Copier1")->trigger();

    QCOMPARE(clipboard->text(), QString());
    const QImage copied = clipboard->image();
    QCOMPARE(copied.size(), QSize(541, 285));
    // The clipboard may hand the image back in another pixel format, hence the conversion on both
    // sides.
    QCOMPARE(Rgb32(copied), Rgb32(harness.Picture()));
    QCOMPARE(harness.Redraws(), 0);
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::ExportCommandsTest)
#include "export_commands_test.moc"
