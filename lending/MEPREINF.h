// "Información de los Préstamos Realizados": the securities loans of the exchange, narrowed by
// issue, participant, position, currency, dates and loan type; from here the loans are printed
// or previewed, written to a comma file of chosen columns, and their notes, clients and economic
// rights opened. A caller that is not the exchange sees only its own company and branch.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

#include "foundation/CERUTINA.h"

class EtiquetaClic;
class ListaConOrden;
class QComboBox;
class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class MEPREINF : public QWidget {
 public:
  // Grid columns.
  enum Columna {
    kEmisor, kInstrumento, kSerie, kPrestatario, kPrestamista, kFechaPrestamo, kPlazo, kFacial, kPrecioHoy,
    kTransadoHoy, kPrecioPlazo, kTransadoPlazo, kRendimiento, kGarantia, kDias, kOperacionHoy, kOperacionPlazo,
    kIngBol, kColumnas
  };

  explicit MEPREINF(QWidget* padre = nullptr);

  // Combos, the fixed participant of a caller that is not the exchange, the sort heading and
  // the first query.
  void Cargue();
  void carga_combos();
  void lleno_grid();
  // The call of the loans procedure for the filters in the boxes.
  QString ArmeLlamadaPrestamos() const;
  void LimpieFiltros();
  void MuestreNotas();
  void MuestreClientes();
  void MuestreDerechos();
  void OrdenePorColumna(int columna);
  void ProceseBoton(const QString& clave);

  // The printed and previewed report (gDestino set by the caller's key).
  void GenereInforme();
  void encabezado();
  // The current result row is an error row: its column 1 reads as a number other than 0.
  static bool EsFilaError();

  // The comma file of the chosen columns.
  void GenereArchivoAscii();
  // The select of the chosen columns (`campos` as the chooser returned them) for the filters.
  QString ArmeConsultaArchivo(const QString& campos) const;

  QLineEdit *txtnem_emi, *txtnem_ins, *txtserie;
  EtiquetaClic* lblnem_emi;
  QComboBox *cmbparticipante, *cmbposicion, *monedas, *cmbfecha;
  plataforma::CajaMascara *mskfec_ini, *mskfec_fin;
  QRadioButton *optambos, *optvoluntario, *optautomatico;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::Cuadricula* Ofertas;
  ListaConOrden* orden;

 private:
  void ArmeFiltros(QWidget* marco);
  QLineEdit* CajaIssue(const char* nombre);
  void ReviseEmisor();
  void ReviseInstrumento();
  void RevisePapel();
  void EscojaEmision();
  // No row for the check just run: the message, the box emptied and given the focus back.
  void RechaceSinFila(QLineEdit* caja, const QString& mensaje);
  void LimpieCajas();
  void LleneGrid(bool tras_error);
  void AgregueFila();
  void ColoreeFila(int fila);
  void ColoreeFilas();
  bool PreparePrestamo(const char* que);
  bool EsBolsa() const;
  // Participant company and branch the call and the select take: the box's item, or the
  // caller's own when it is not the exchange; empty for "TODOS".
  QString EmpresaFiltro() const;
  QString SucursalFiltro() const;
  QString FechaSql(const plataforma::CajaMascara* caja) const;

  // Result column 21 (the lender's agency) of each row, by the row's identity.
  std::unordered_map<std::uint64_t, QString> agenciaPrestamista_;
};
