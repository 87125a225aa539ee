#pragma once
// The node-add dialog: the user picks one property of the definitions file,
// and the dialog creates it in the current file's document when the document
// does not hold it yet. The main window shows it modally and afterwards reads
// NodeAddedXpath to rebuild its tree and select the new element.
//
// The dialog is made once and only hidden after OK or Cancel, so its list is
// built on the first showing and later showings offer the same list (a later
// change of "Show Technical Data?" does not change it). Typing in NodeFilter
// narrows the list to the properties whose label or name (or other usual name)
// holds every word typed, case ignored.
#include <QDialog>
#include <functional>
#include <string>

#include "common/Dom.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaly {

class ErrorReporter;

class NodeAddForm final : public QDialog {
  Q_OBJECT
 public:
  // JpegDoc is referenced: the main window gives each loaded file a new document in the same member.
  NodeAddForm(const XmlDocument& RozeRiri, XmlDocument& JpegDoc, std::function<bool()> showTechnical,
              ErrorReporter& reporter, QWidget* owner = nullptr);

  // After the dialog was hidden: the element path of the element it created,
  // or empty when it created nothing (cancelled, or the element existed).
  std::string NodeAddedXpath;

  // Shows the dialog modally (filling the list on the first showing) and
  // returns NodeAddedXpath once it is hidden again.
  std::string ShowModal();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* NodeFilterLabel = nullptr;
  QLineEdit* NodeFilter = nullptr;
  QComboBox* NodeList = nullptr;
  QPushButton* NodeAdder = nullptr;
  QPushButton* FormCanceller = nullptr;

 public slots:
  // OK: creates the selected property unless the document holds it already.
  void AddSelected();
  // Cancel (also Escape and the close box): nothing is created.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillList();
  // Shows the entries the filter's words match, keeping the selection where it can.
  void ApplyFilter();

  const XmlDocument& RozeRiri_;
  XmlDocument& JpegDoc_;
  std::function<bool()> showTechnical_;
  ErrorReporter& reporter_;
  // The selectable definitions elements; each NodeList entry holds its index here.
  XmlNodeList definitions_;
  bool loaded_ = false;
};

}  // namespace tessaly
