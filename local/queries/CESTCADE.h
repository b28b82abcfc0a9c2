// "Estructura de la cartera por Depositante": the boxes of a portfolio-structure run (breakdown,
// depositant and branch, cut-off month and year, currency and the breakdown's filter), checked as
// the user leaves each one, and the print and view buttons that hand them to the runs.
#pragma once

#include <QString>
#include <QWidget>

#include "local/queries/CorridasEstructura.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CESTCADE : public QWidget {
 public:
  explicit CESTCADE(QWidget* padre = nullptr);

  QLabel *lblnem_dep, *lblnem_suc, *lblcod_mon;
  QLineEdit *txtnem_dep, *txtnem_suc, *txtmes_corte, *txtano_corte;
  QComboBox* cmb_Moneda;
  QGroupBox* frmtiporepor;
  QRadioButton *optodo, *opcustodia, *opcuenta, *opemisor, *opdiasven, *opinstrumento, *optlugar;
  QLineEdit *txtnem_cus, *txtsub_cus, *txtcod_cta, *txtcod_sub, *txtnem_emi, *txtnem_ins, *txtdias_des, *txtdias_has,
      *txtnem_lug;
  QWidget *pannem_cus, *pansub_cus, *pancod_cta, *pancod_sub, *pannem_emi, *pannem_ins, *pandias_des, *pandias_has,
      *pannem_lug;
  EtiquetaClic *lblnem_cus, *lblsub_cus, *lblcod_cta, *lblnem_emi, *lblnem_ins, *lbllug;
  QLabel *lbldias_des, *lbldias_has;
  QPushButton *CmdImprimir, *Cmdvisualizar, *CmdReiniciar, *CmdSalir;

  // False when the screen closed while loading (no currencies).
  bool Cargue();
  void Form_Activate();
  void OculteFiltros();
  void Corra(const QString& destino);
  void CmdReiniciar_Click();
  // What the print and view buttons hand to the runs.
  CorridasEstructura::Parametros Parametros(const QString& destino) const;

 private:
  struct Filtro {
    QLabel* etiqueta;
    QWidget* panel;
    QLineEdit* caja;
  };
  void ConstruyaControles();
  QWidget* Panel(const char* nombre, QLineEdit*& caja, const char* nombreCaja, int largo);
  void ConecteTeclas();
  void ConecteValidaciones();
  void ConecteAyudas();
  void ElijaDesglose(std::initializer_list<Filtro> filtros, std::initializer_list<int> lugares);
  bool SalgaDepositante();
  bool SalgaSucursal();
  bool SalgaMes();
  bool SalgaAno();
  bool SalgaCustodia(QLineEdit* caja, bool sub);
  bool SalgaCuenta();
  void SalgaCodigo(QLineEdit* caja, const char* tabla, const char* columna, const char* llave, const char* nombre);
  bool SalgaDiasDesde();
  bool SalgaDiasHasta();
  void Cierre();

  CorridasEstructura::Llamador llamador_;
  CorridasEstructura corridas_;
};
