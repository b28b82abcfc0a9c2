// The buyer's distribution of a pending local-market purchase among its client accounts: how
// many titles of each denomination go to which client, custody and sub-custody, and which lines
// pass to other depositants. The server validates the operation and answers its lines; the
// screen checks every edit against the operation's denominations, minimum and multiple, and
// keeps "Asignado", "Asignado a tercero" and "Por asignar" in step, on exact decimals.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "intl/assignment/MatrizDenominaciones.h"
#include "intl/assignment/RevisionDistribucion.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIPRASICOM : public QDialog {
 public:
  // The columns of a distribution line.
  enum ColumnaLinea {
    kTitulos = 0, kCantidad, kCliente, kNombre, kTotal, kCst, kSbc, kExiste, kExento, kConOpe,
    kOriginal, kDepositante, kSucursal, kVendido, kClienteAnterior, kLlave, kColumnasLinea
  };

  explicit CIPRASICOM(QWidget* padre = nullptr);

  QString pOperacion;
  // Relates the client lines to the sale offers the server proposed (columns: client, titles,
  // face value per title, sale, custody, sub-custody); false when the user cancelled. Unset,
  // the server's proposal stands as it is.
  std::function<bool(const QString& llave, const std::vector<QStringList>& relaciones)> VinculeOfertas;

  // The form's load: the company's boxes, the operation given by the opener, the parameters.
  void Cargue();
  // The load found no operation and closed the screen.
  bool Cerrada() const { return cerrada_; }
  void OrdenarMatriz() { matriz_.Ordene(); }
  void ValideOperacion(bool foco);
  void LimpieOperacion(bool preguntar);
  void Menu_ButtonClick(const QString& clave);

  const MatrizDenominaciones& Matriz() const { return matriz_; }
  bool OperacionCargada() const { return cargada_; }
  bool ModoDistribucion() const { return modoDistribucion_; }
  bool Fungible() const { return fungible_; }
  const ModUtil::NumeroDecimal& MaximoRegional() const { return maximoRegional_; }

  QLineEdit *txOperacion, *txDepositante, *txSucursal, *txTipodepositante;
  QLineEdit *txEmisor, *txInstru, *txSerie, *txEstado, *txTipo, *txFecha;
  plataforma::CajaMascara *txFacial, *txAsignado, *txFacialtercero, *txSaldo, *txVendido;
  plataforma::CajaMascara *txFacialD, *txDistribuido, *txSaldoD;
  QLineEdit *txNem_dep, *txNem_suc, *txNombre;
  EtiquetaClic *etNumeroOperacion, *etNem_dep;
  QLabel *lbFacial, *lbsaldotercero, *lbVendido;
  QCheckBox* veAceptar;
  QGroupBox *Marco2, *Marco3, *Marco4;
  plataforma::Cuadricula *Denominaciones, *DenominacionesE;
  plataforma::BarraHerramientas* Menu;

 private:
  using Numero = ModUtil::NumeroDecimal;

  void ArmeControles();
  void ArmeCuadriculas();
  void ConecteEncabezado();
  void ConecteDistribucion();
  void ConecteEditor();
  void MuestreBoton(const char* clave, bool visible);
  void MuestreTeclasEdicion();
  bool EsEditable(const QString& perfil) const;
  QString Perfil() const;
  void LimpieEstado();
  void CargueLinea(bool bolsa, Numero& vendido);

  // Totals.
  static Numero Valor(const plataforma::CajaMascara* caja);
  static void Fije(plataforma::CajaMascara* caja, const Numero& valor);
  void FijeAsignado(const Numero& valor);
  void FijeTercero(const Numero& valor);
  Numero Celda(const plataforma::Cuadricula* grid, int fila, int columna) const;

  // The distribution grid.
  bool Protegida(int fila, int columna) const;
  void NuevaLinea(int fila);
  void Revise(int fila, int columna, const QString& texto, bool& rechazar);
  bool ReviseMonto(int fila, int columna, const QString& texto);
  bool ReviseCliente(int fila, const QString& texto);
  bool ReviseCustodia(int fila, const QString& texto);
  bool ReviseSubCustodia(int fila, const QString& texto);
  bool ReviseDepositante(int fila, int columna, const QString& texto);
  bool ValideTercero(const QString& depositante, const QString& sucursal);
  QString LlavePropia() const;
  QString LlaveLinea(int fila) const;
  void AntesDeBorrar(int fila, bool& rechazar);

  // The denominations editor and the split.
  void AbraEditor();
  void CierreEditor();
  void ReviseEditor(int fila, int columna, const QString& texto, bool& rechazar);
  void Divida();

  // The confirmation of a distribution.
  void Confirme();
  RevisionDistribucion::LineaRevisada LineaARevisar(int fila) const;
  bool ReviseDistribucion();
  bool ReviseInversionistas();
  bool GuardeDistribucion(QString& llave);
  void ElimineTemporales(const QString& llave);

  // The parts passed to other depositants.
  void ConsulteTerceros();
  void RechaceTercero();
  void ConsulteRechazadas();

  // The keys shared by both grids.
  plataforma::Cuadricula* CuadriculaActiva() const;
  void Agregue();
  void Borre();
  void Busque();

  MatrizDenominaciones matriz_;
  bool cerrada_ = false;
  bool cargada_ = false;
  QString estado_, origen_, tipo_;
  bool fungible_ = false, sinCustodia_ = false, fueraDeHorario_ = false, totalTerceros_ = false;
  QString depositanteControl_, sucursalControl_;
  Numero minimo_, multiplo_, maximoRegional_;
  bool modoDistribucion_ = true;
  bool depositanteFijo_ = false;
  bool enterEnOperacion_ = false;
  bool bolsa_ = false;
  QLineEdit* txNombreSucursal_;  // work box of the depositant check
  // A check that accepts an edit may rewrite the typed text (a padded account, a code in
  // capitals): it goes into the cell once the grid has taken the edit.
  struct Reescritura {
    int fila = -1, columna = -1;
    QString texto;
  } reescritura_;
};
