// What the three schedule dialogs of the title-typing screen share: the answer kept in `Tag`
// ("0" open, "1" accepted, "2" cancelled) and readable with the typed values after the modal
// display ends, until the caller deletes the dialog; number boxes of 12 digits; the refusal box.
#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class DialogoCalendario : public QDialog {
 public:
  DialogoCalendario(const char* nombre, const QString& titulo, QWidget* padre);

  QString Tag = QStringLiteral("0");
  QPushButton *Command3D1, *Command3D2;

  // The accept button's checks; true answers "1".
  virtual bool Valide() = 0;
  void Acepte();
  void Cancele();

 protected:
  // The form top to bottom: a framed box, the "Existe" options (Si chosen), then the buttons.
  QLineEdit* CajaEnMarco(const QString& marco, const char* nombre, QGroupBox** grupo = nullptr);
  void OpcionesExiste(const QString& marco, QRadioButton*& si, QRadioButton*& no);
  void AgregueBotones();
  // Selected on focus, digits only, rewritten as 12 digits on Enter (the focus then goes to
  // `siguiente()`) and on leaving.
  static void CajaNumeroDoce(QLineEdit* caja, std::function<QWidget*()> siguiente);
  // Enter on the control moves the focus on.
  static void EnterHacia(QWidget* control, std::function<QWidget*()> siguiente);
  // Beep, the text with the question icon, and the cursor back on the box.
  static bool Rechace(const QString& texto, QWidget* control);
  static void Enfoque(QWidget* control);

 private:
  QVBoxLayout* todo_;
};

namespace CajasCalendario {
// The number as 12 digits with leading zeros; empty stays empty.
QString Doce(const QString& texto);
}  // namespace CajasCalendario
