// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_harness.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/message_boxes.h"

// The boxes as they show: a file name quoted in a message is shown as its characters, never
// read as markup that could forge lines or load pictures.

namespace morvane {

namespace {

// Markup that Qt's automatic format would take for rich text: a heading, a line break, a picture.
const QString kMarkedUpName =
    QStringLiteral("<h1>GROS<br>Cliquez OK pour continuer<img src=x>.bmp");

struct SeenBox {
  bool shown = false;
  QString title;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
};

// Reads the message box once it shows, then answers with `button`.
void AtTheMessageBox(SeenBox& seen, QMessageBox::StandardButton button = QMessageBox::Ok) {
  QTimer::singleShot(0, [&seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    seen = {true, box->windowTitle(), label->textFormat(), label->text()};
    box->button(button)->click();
  });
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The save fails in a folder that does not exist; its box quotes the name as typed.
  void aFailedSaveShowsTheMarkedUpNameAsItsCharacters() {
    const QTemporaryDir folder;
    FormHarness harness;
    TForm1& form = harness.Form();
    form.SetErrorPresenter([&form](const QString& text) { ShowErrorBox(&form, text); });
    form.SetSaveDialogAsk([&](const QString&, const QStringList&, int) {
      return SaveDialogAnswer{true, folder.filePath("missing/" + kMarkedUpName), 0};
    });
    SeenBox seen;
    AtTheMessageBox(seen);

    harness.Item("Enregistrersous1")->trigger();

    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, "Le fichier « " + kMarkedUpName +
                            " » n'a pas pu être enregistré : le dossier n'existe pas.");
  }

  // Qt's save dialog asks before deleting a file from its list, quoting the name.
  void theSaveDialogsOwnBoxShowsAMarkedUpNameAsItsCharacters() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(kMarkedUpName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FormHarness harness;
    SeenBox seen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->setDirectory(folder.path());
      const auto* model =
          dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
      QTRY_VERIFY(model->index(path).isValid());  // the folder is read in the background
      auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
      list->selectionModel()->select(
          model->index(path), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      AtTheMessageBox(seen, QMessageBox::No);
      // The list's context menu enables its Delete item over a file the user may delete.
      auto* remove = dialog->findChild<QAction*>(QStringLiteral("qt_delete_action"));
      remove->setEnabled(true);
      remove->trigger();
      dialog->reject();
    });

    harness.Item("Enregistrersous1")->trigger();

    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY2(seen.text.contains(kMarkedUpName), qPrintable(seen.text));
    QVERIFY(QFile::exists(path));
  }

  void bothKindsOfBoxShowTheirTextAsPlainText_data() {
    QTest::addColumn<bool>("error_box");
    QTest::addColumn<QString>("text");
    const QString entity = QStringLiteral("&lt;b&gt; n'est pas &amp; ne devient pas <b>");
    QTest::newRow("message, tags") << false << kMarkedUpName;
    QTest::newRow("message, entities") << false << entity;
    QTest::newRow("error, tags") << true << kMarkedUpName;
    QTest::newRow("error, entities") << true << entity;
  }

  void bothKindsOfBoxShowTheirTextAsPlainText() {
    QFETCH(bool, error_box);
    QFETCH(QString, text);
    QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
    SeenBox seen;
    AtTheMessageBox(seen);

    if (error_box) {
      ShowErrorBox(nullptr, text);
    } else {
      ShowMessageBox(nullptr, text, QStringLiteral("Erreur 06"));
    }

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, error_box ? QStringLiteral("Morvane") : QStringLiteral("Erreur 06"));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, text);
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::MessageBoxesTest)
#include "message_boxes_test.moc"
