// The printout of international instructions: one block of 35 lines of 80 columns for each
// instruction chosen by number or date, to the printer (two to a sheet), the viewer or a comma
// file. What reaches paper or screen is marked as printed.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class EtiquetaClic;
class CorridaClasica;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIINININ : public QDialog {
 public:
  explicit CIINININ(QWidget* padre = nullptr);

  std::int32_t pInstruccion = 0;
  QString pCriterio;
  QString pDescripcion;

  QCheckBox *seIgnorarNulas, *seReimpresion, *seCriterio;
  QLineEdit *txDepositante, *txNom_dep, *txSucursal, *txNom_suc, *txCustodio, *txNombreCustodio;
  QRadioButton *opFecha, *opInstruccion;
  QTabWidget *ceRango, *ceCriterio;
  QLineEdit *txInsDesde, *txInsHasta, *txFecDesde, *txFecHasta, *txCriterio;
  EtiquetaClic *etDepositante, *etSucursal, *etCustodio;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::Cuadricula* Instrucciones;

  // Runs once the public members are set, as the form's load.
  void Cargue();
  void SeleccioneRango(int n);
  // One run to gDestino: "IMPRESORA", "PANTALLA" or any other word for the comma file.
  void GenereImpresion();
  // The heading of an instruction block (11 lines); the page number grows by one.
  void EncabezadoInstruccion(int ancho, int& pagina);
  static QString DescribaEstado(const QString& estado);

 private:
  QLineEdit* Caja(const char* nombre);
  QString Sentencia() const;
  void ExporteArchivo();
  void ImprimaInstruccion(int i);
  void ImprimaCompraOVenta(const QStringList& r, bool venta);
  void ImprimaEfectivo(const QStringList& r, bool retiro);
  void EscribaLineaInstruccion(const QString& linea);
  void CambiePagina();

  std::vector<QStringList> filas_;
  CorridaClasica* corrida_ = nullptr;
  int lineas_ = 0;
  int pagina_ = 0;
  int indice_ = 0;  // the instruction being printed
};
