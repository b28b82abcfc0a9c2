// "Aceptación titulo emisor": the buyer (a broker or a depositant) of the operations an issuer
// delivers lists those waiting for it, the titles of one and the accounts of one title; it
// approves a title into its accounts (a macro-title's face value split among several) or
// rejects the whole operation with a motive, and prints the operation's delivery letter.
//
// Approval works on what is on screen: the operation whose titles are listed and the title
// whose accounts are listed. Changing the current row of a grid, by mouse or keyboard, empties
// the grids that depend on it.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "foundation/NumeroDecimal.h"
#include "local/movements/ArmeHileras.h"

class GrillaDistribucion;
class QLabel;
class QLineEdit;
class QPushButton;
namespace plataforma {
class Cuadricula;
}

class CEAPRENT : public QWidget {
 public:
  enum ColumnaOperacion { kOperacion, kFechaOpe, kEmisor, kInstrumento, kPeriodicidad, kTasa, kMacro };
  enum ColumnaTitulo { kTitulo, kFacial, kVencimiento, kCuenta, kCustodia, kSubCustodia, kConse };

  explicit CEAPRENT(QWidget* padre = nullptr);
  // The menu's opener: the screen after its first activation check, null when it refused.
  static QWidget* Abra();

  QLabel *lblnem_dep, *Label1;
  QLineEdit *pandepositante, *pansucursal, *txtEmisor_hlp, *txtNemIns_hlp, *txtTotal, *txtCliente;
  plataforma::Cuadricula *OPEGRID, *TITCUPGRID, *OBSERVGRID;
  GrillaDistribucion* Distribucion;
  QPushButton *CmdAceptar, *CmdBorrar, *CmdBolin, *CmdBotod, *CmdRefrescar, *CmdReiniciar, *CmdSalir;
  QPushButton *cmdImpresora, *cmdVisualizar;

  // The company-type check of every activation; false when the screen closed.
  bool Form_Activate();
  void LimpiePantalla();
  void CargueOperaciones();
  void CargueTitulos();
  void CargueCuentas();
  bool ValideDistribucion();
  void GenereCarta(const QString& destino);
  void CmdAceptar_Click();
  void CmdBorrar_Click();
  void CmdBolin_Click();
  void CmdBotod_Click();

 protected:
  bool event(QEvent* evento) override;

 private:
  void CreeControles();
  void Conecte();
  void CambieFila(plataforma::Cuadricula* grilla, int anterior, int nueva);
  void SumeMontos(int fila);
  void MuestreTotal(const ModUtil::NumeroDecimal& total);
  bool EsMacro() const;
  QString ArgumentosComunes(const QString& operacion) const;
  void Termine(const QString& texto);
  bool ArmeHileras();
  void LimpieHileras();

  QStringList operacion_;  // the operation whose titles are listed
  QStringList titulo_;     // the title whose accounts are listed
  ::ArmeHileras hileras_;
  bool cargando_ = false;
};
