// "Traspasos Directos por Isin": the direct transfer over every operation a holder has of one
// issue, with an amount per row. The seller presents the rows he marks ("300"); the buyer
// accepts or returns all of them ("305"); "310" shows the operations the acceptance made.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "local/movements/ArmeHileras.h"
#include "local/movements/TraspasoDirecto.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"

class CETRAISI : public QWidget {
 public:
  enum Celda {
    kMarca = 0, kCuenta = 1, kFacial = 2, kMonto = 3, kOperacion = 4, kFecha = 5, kTitulo = 9, kCupon = 10,
    kAmort = 11, kConse = 12, kNueva = 13, kCeldas = 14
  };

  explicit CETRAISI(QWidget* padre = nullptr);
  // The screen after its opening checks; null when they closed it.
  static CETRAISI* Abra(QWidget* padre = nullptr);

  QComboBox *cbocod_est, *cmbMotivo;
  QLineEdit *txtnem_dep, *txtnem_suc, *txtcod_emi, *txtserie, *txtnem_emi, *txtnem_ins, *txttas_fac, *txtfec_ven;
  EtiquetaClic *lblcod_emi, *lbldep_com;
  QGroupBox* panoperacion;
  QLineEdit *txtdep_com, *txtsuc_com, *txt_opebolsa, *txt_fecha, *txtindicador;
  QLineEdit *txNem_dep, *txNem_suc, *txCliente;
  plataforma::Cuadricula* TITCUPGRID;
  plataforma::BarraEstado* BarraAvisos;  // how the last transfer ended
  QPushButton *CmdRefrescar, *CmdAceptar, *cmddevuelve, *cmdreinicia, *CmdSalir, *CmdRelleno;

  bool Active();
  void CambieEstado();
  QString EstadoActual() const;
  void BusqueEmision();
  void SalgaSucursalDestino();
  void CargueTraspasos();
  void CambieMonto(int fila);
  void TITCUPGRID_DobleClic();
  void CmdAceptar_Click();
  void cmddevuelve_Click();

 private:
  void ConstruyaControles();
  void ConecteEventos();
  void LimpiePantalla();
  void AgregueFila(std::vector<plataforma::ModeloCuadricula::Fila>& filas);
  bool ArmeHileras();
  TraspasoDirecto::TituloTenedor Titulo(int fila) const;
  TraspasoDirecto::Titular TenedorDe(const TraspasoDirecto::TituloTenedor& t) const;
  bool ReviseDestino(bool igualPermitido);
  bool CambiosDeTitularPermitidos();
  QStringList Argumentos() const;
  bool Participante() const { return llamador_ == TraspasoDirecto::Llamador::Participante; }

  TraspasoDirecto::Llamador llamador_ = TraspasoDirecto::Llamador::Otro;
  TraspasoDirecto::CajasCuenta cajas_{};
  bool activada_ = false;
  ::ArmeHileras hileras_{::ArmeHileras::Miembro::TraspasoIsin};
};
