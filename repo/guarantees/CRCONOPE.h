// "Consulta de Isines Disponibles" and its twin for repurchase operations, "Consulta de Isines
// en Recompra": the operations of a depositant and branch that hold an ISIN or an issue, or match
// an operation number, a client account (and for repurchases a pact date), as the depository's
// procedure returns them. Read-only. Participants (PUEST, DEPOS) query only their own.
#pragma once

#include <QString>
#include <QWidget>

class EtiquetaClic;
class QLabel;
class QLineEdit;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CRCONOPE : public QWidget {
 public:
  enum class Variante { Disponibles, Recompra };
  struct Textos;

  explicit CRCONOPE(Variante variante = Variante::Disponibles, QWidget* padre = nullptr);

  void lleno_grid();
  void limpia();
  void CARGA_DATOS_EMISION();
  void habilitacampos();
  void inhabilitacampos();
  // What runs each time the screen becomes the active window.
  void Activese();
  bool CamposEmisionAbiertos() const;

  plataforma::BarraHerramientas* Tbar2;
  EtiquetaClic *etNem_dep, *etNem_suc, *lblcliente, *etIsin, *etInstrumento;
  QLabel *etOperacion, *etEmisor, *etSerie, *lblFecha, *lbl250;
  QLineEdit *txDepositante, *txNom_dep, *txSucursal, *txNom_suc, *txCliente, *txNombreCliente, *txOperacion,
      *txInstrumento, *Isin, *txEmisor, *txSerie, *txNombreInstrumento;
  QLineEdit* txFecha = nullptr;  // the repurchases' pact date only
  plataforma::Cuadricula* Ofertas;

 private:
  const Textos& T() const;
  void ConstruyaControles();
  QWidget* ConstruyaFiltro();
  QLineEdit* Caja(QWidget* padre, const char* nombre, bool soloLectura = false);
  void InstaleSalidas();
  void Boton(const QString& clave);
  void SalgaDepositante();
  void SalgaCliente();
  void SalgaOperacion();
  bool FaltaFiltro() const;
  QString Sentencia() const;
  void FijeLlamador();

  Variante variante_;
  bool participante_ = false;
};
