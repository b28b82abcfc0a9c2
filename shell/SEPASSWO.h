// "Cambio de Clave": a user changes a password. The old one is checked against the server
// password of the session (the logged-in user) or against the stored form (another user, named
// in Usuario by the authorising-user dialog); the new one must be 5 to 7 characters, differ
// from the old one and from the history. The change touches the server login and the security
// database; no transaction covers both, so a later failure undoes the login change.
#pragma once

#include <QDialog>

#include "foundation/ObjetoGeneral.h"
#include "shell/ConexionPrivada.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class SEPASSWO : public QDialog {
 public:
  SEPASSWO(const QString& sistema, QWidget* padre = nullptr);
  ~SEPASSWO() override;

  // Set by a caller before Ejecute.
  QString Usuario;
  ObjetoGeneral* Respuesta = nullptr;

  // Loads and shows the dialog modally.
  int Ejecute();
  void Cargue();

  void SalgaAnterior();
  bool SalgaNueva();  // false when the new password is refused
  void SalgaRepeticion();
  void GP3OK_Click();
  void REINICIA_Click();
  void SALIDA_Click();

  static QString InviertaTexto(const QString& texto);
  // Replaces the value of switch `letra` in the parameter text and stores it in gLineaComandos.
  static void CambieParametro(const QString& letra, const QString& valor);

  QLineEdit* txtLoginID;
  QLineEdit* txtOldPasswd;
  QLineEdit* txtNewPasswd;
  QLineEdit* txtVerify;
  QLabel* lblTitLogin;
  QToolButton* GP3OK;
  QToolButton* REINICIA;
  QToolButton* SALIDA;
  QPushButton* DESCRI;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CreeControles();
  bool EsUsuarioSesion() const;
  bool CambieClaveServidor(const QString& anterior, const QString& nueva);
  bool EjecuteEnConexionDelCambio(const QString& texto);
  bool ActualiceHistoria();
  bool ActualiceUsuario();
  void FalleCambio();

  QString sistema_;
  QString referencia_;
  bool conocido_ = false;
  QString anterior_;
  bool privada_ = false;
  ConexionPrivada conexion_;
  QObject* vigiaAnterior_ = nullptr;  // focus watchers that call back into this dialog
  QObject* vigiaNueva_ = nullptr;
};
