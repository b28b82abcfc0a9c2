// "Fraccionar Macrotítulos": one title of a macro-title operation held in custody is split
// among client accounts of its depositant, each receiving part of its face value. The exchange
// splits any depositant's macro-titles, a broker or depositant its own. The operation is found
// by number and date, its titles are shown in pages of 100, and the ticked title (exactly one)
// is the one split.
#pragma once

#include <QString>
#include <QWidget>

#include "local/movements/ArmeHileras.h"
#include "local/movements/PanelOperacion.h"

class GrillaDistribucion;
class PaginadorOperacion;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace plataforma {
class Cuadricula;
}

class CEFRAMAC : public QWidget {
 public:
  // The last three columns are hidden: the blocking flags for participants and for the
  // exchange, and the title's row version.
  enum Columna {
    kMarca, kTitulo, kFacial, kVencimiento, kCuenta, kSub, kCust, kSubcu, kInclusion,
    kBloqueoPuesto, kBloqueoBolsa, kVersion
  };

  explicit CEFRAMAC(QWidget* padre = nullptr);
  // The menu's opener: the screen after its first activation check, null when it refused.
  static QWidget* Abra();
  ~CEFRAMAC() override;

  QLineEdit *txtope_at, *pandepositante, *pansucursal, *pnlemisor, *pnlinstru, *pnlprecio, *txtCliente;
  QComboBox* cboFec_Ope;
  QLabel *imgcolones, *imgdolares;
  QGroupBox* frmtipodeno;
  QCheckBox* variasdeno;
  plataforma::Cuadricula *TITCUPGRID, *OBSERVGRID;
  GrillaDistribucion* Distribucion;
  QPushButton *CmdAceptar, *CmdRefrescar, *CmdReiniciar, *CmdSalir, *Pageup, *Pagedown, *CmdBolin, *CmdBotod;
  QPushButton* cmdrelleno;
  PaginadorOperacion* Paginas;

  // The schedule and company checks of every activation; false when the screen closed.
  bool Form_Activate();
  void SalgaNumero();
  void SalgaFecha();
  void CmdRefrescar_Click();
  bool CargueDetalleMacro();
  bool ValideMontosCuentas();
  void MuestreErrorFraccionamiento(const QString& codigo);
  void CambieMarca(int fila);
  void CmdAceptar_Click();
  void CmdBolin_Click();
  void CmdBotod_Click();
  void Pagina(bool abajo);

 protected:
  bool event(QEvent* evento) override;

 private:
  void CreeControles();
  void Conecte();
  void Reinicie(bool numero);
  void Avise(const QString& texto, int icono = 32, bool pite = true);
  void VuelvaAlNumero();
  bool EsBolsa() const;
  QString Central() const;
  QString SentenciaDetalle(bool primera, const QString& condicion, int direccion) const;
  QString AgregueTitulo();
  void MuestreOperacion();
  int Marcado() const;  // the ticked line, -1 when none or several
  bool ArmeHileras();

  PanelOperacion panel_;
  ::ArmeHileras hileras_;
  bool individual_ = false;
  bool cargandoFechas_ = false;
};
