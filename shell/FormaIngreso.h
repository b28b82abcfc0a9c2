// The login form shared by loginQD32 (VORTA's start-up login) and login32 (SELKA's start-up
// login and every program's login on a dead connection). It opens the shared connection as the
// user, checks the regional settings, the user's state, profile and the system's state, allows
// one connection per user and system, shows the last login, sends an expired password to the
// password change, and leaves the parameter line every screen reads.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ImagenMarca;
class InfoTick;
class TiraDibujos;

class FormaIngreso : public QDialog {
 public:
  enum class Variante { QD32, L32 };

  // `ventanaPrincipal` receives the terminal mark in its caption after a good login.
  FormaIngreso(Variante variante, QWidget* ventanaPrincipal, const QString& sistema,
               const QString& version);

  // The dead-connection road: only the user who was logged in may log in again, and the
  // database that was current before is selected again afterwards.
  void FijeReconexion(const QString& usuario, const QString& baseDatos);

  void Cmd_Aceptar_Click();
  [[noreturn]] void CmdSalir_Click();
  void MuestreMensaje(const QString& texto);
  void CierreConexion();
  void CargueCompanias();
  void DetermineServidor();
  void AvanceDibujos();  // Timer1
  int Intentos() const { return intentos_; }
  QString BaseDeCompania() const;

  QLineEdit* Txt_user;
  QLineEdit* Txt_Pword;
  QPushButton* Cmd_Aceptar;
  QPushButton* CmdSalir;
  QComboBox* Cbo_Cia;
  QFrame* Frame1;
  QLabel* lblsistema;
  QLabel* lblversion;
  QLabel* lblservidor;
  QLabel* Label4 = nullptr;  // login32 only
  QLabel* Label5;
  QLabel* Label6;
  InfoTick* InfoTick1;
  TiraDibujos* piclogo;
  TiraDibujos* picemail;
  ImagenMarca* imgktlnombre;
  ImagenMarca* imgmarbo;
  ImagenMarca* imgzelmar;
  QTimer* Timer1;

 protected:
  void reject() override;  // Esc and the window frame act as the exit button

 private:
  struct FilaUsuario {
    QString codigo, empresa, clave, expira, estado, ultimoIngreso, agencia, tipoEmpresa, sucursal;
    bool tieneAgencia = false;
  };

  void CreeControles();
  void Cargue();
  bool FaltaDato();
  bool AbraConexion(const QString& claveServidor);
  void VerifiqueConfiguracionRegional();
  FilaUsuario LeaUsuario();
  void ConstruyaLineaComandos(const FilaUsuario& fila, const QString& claveServidor);
  void VerifiqueEstados(const FilaUsuario& fila);
  void RenueveResguardo(const FilaUsuario& fila);
  bool VerifiquePerfil();
  bool PermitaUnaConexion();
  int CuenteConexiones();
  void MuestreUltimoIngreso(const FilaUsuario& fila);
  QString RegistreIngreso();
  void TermineIngreso();

  Variante variante_;
  QWidget* ventanaPrincipal_;
  QString sistema_;
  QString version_;
  int intentos_ = 0;
  QStringList basesCompanias_;
  bool reconexion_ = false;
  QString usuarioReconexion_;
  QString baseReconexion_;
};
