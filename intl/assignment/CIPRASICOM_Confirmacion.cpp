// The key `confirmar` of the distribution grid: the checks, then the conversation that stores
// the lines under a temporary key, relates them to the sale offers and applies them, or throws
// the key's rows away.
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <set>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASICOV.h"
#include "intl/assignment/RevisionDistribucion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace ciprasicom_confirmacion_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kNulo = QStringLiteral("NULL");

// "execute", the name, then one argument a line; the first without a comma.
class Llamada {
 public:
  explicit Llamada(const QString& nombre) : texto_(QStringLiteral("execute ") + nombre) {}
  Llamada& Arg(const char* nombre, const QString& valor) {
    texto_ += kSalto + (primero_ ? QString() : QStringLiteral(",")) + QLatin1Char('@') + QLatin1String(nombre) +
              QLatin1Char('=') + valor;
    primero_ = false;
    return *this;
  }
  Llamada& Texto(const char* nombre, const QString& valor) { return Arg(nombre, ModUtil::EncierreEnComillas(valor)); }
  const QString& Sql() const { return texto_; }

 private:
  QString texto_;
  bool primero_ = true;
};

// The first row's status; nothing when no row came.
std::optional<QString> Estado() {
  if (!Funciones_Varias::HayFila()) return std::nullopt;
  return Funciones_Varias::DevuelvaColumna(1).trimmed();
}

bool EsLlave(const QString& texto) {
  static const QRegularExpression kDigitos(QStringLiteral("^\\d{1,9}$"));
  return kDigitos.match(texto).hasMatch();
}

}  // namespace ciprasicom_confirmacion_cpp

void CIPRASICOM::Confirme() {
  Denominaciones->TermineEdicion();
  if (estado_ != QLatin1String("P")) return;
  if (!ReviseDistribucion() || !ReviseInversionistas()) {
    Denominaciones->setFocus();
    return;
  }
  QString llave = ciprasicom_confirmacion_cpp::kNulo;
  if (!GuardeDistribucion(llave)) {
    ElimineTemporales(llave);
    return;
  }
  if (pOperacion.isEmpty()) {
    cargada_ = false;
    LimpieOperacion(false);
  } else {
    close();
  }
}

RevisionDistribucion::LineaRevisada CIPRASICOM::LineaARevisar(int fila) const {
  return {Celda(Denominaciones, fila, kTitulos), Celda(Denominaciones, fila, kCantidad),
          Denominaciones->Texto(fila, kCliente),  Denominaciones->Texto(fila, kCst),
          Denominaciones->Texto(fila, kSbc),      Denominaciones->Texto(fila, kDepositante)};
}

bool CIPRASICOM::ReviseDistribucion() {
  namespace R = RevisionDistribucion;
  auto rechace = [&](const R::Rechazo& r) {
    plataforma::MsgBox(r.mensaje, plataforma::vbOKOnly, QString());
    if (r.fila >= 0) Denominaciones->FijeFilaActual(r.fila, kCliente);
    return false;
  };
  if (auto r = R::ReviseSaldo(Valor(txSaldo), origen_ == QLatin1String("REG"), maximoRegional_)) return rechace(*r);

  const int filas = Denominaciones->CantidadFilas();
  if (fungible_) {
    // A fungible line is one title of its whole amount.
    for (int f = 0; f < filas; ++f) {
      const Numero titulos = Celda(Denominaciones, f, kTitulos);
      if (!(titulos > Numero(1))) continue;
      Denominaciones->FijeTexto(f, kCantidad, (titulos * Celda(Denominaciones, f, kCantidad)).Texto());
      Denominaciones->FijeTexto(f, kTitulos, QStringLiteral("1"));
    }
  } else {
    std::vector<R::LineaRevisada> lineas;
    for (int f = 0; f < filas; ++f) lineas.push_back(LineaARevisar(f));
    if (auto r = R::ReviseMatriz(lineas, matriz_)) return rechace(*r);
  }

  for (int f = 0; f < filas; ++f)
    Denominaciones->FijeTexto(f, kLlave, Denominaciones->Texto(f, kCliente) + Denominaciones->Texto(f, kCst) +
                                             Denominaciones->Texto(f, kSbc));
  std::vector<plataforma::CriterioOrden> orden = {{kDepositante, true}, {kLlave, true}};
  if (!fungible_) orden.push_back({kCantidad, true});
  Denominaciones->Ordene(orden);
  std::vector<R::LineaRevisada> ordenadas;
  for (int f = 0; f < filas; ++f) ordenadas.push_back(LineaARevisar(f));
  for (int f = 0; f < filas; ++f) Denominaciones->FijeTexto(f, kLlave, QString());
  if (auto r = R::BusqueDuplicado(ordenadas, fungible_, sinCustodia_)) return rechace(*r);
  return true;
}

bool CIPRASICOM::ReviseInversionistas() {
  const bool acciones = origen_ == QLatin1String("AES") || origen_ == QLatin1String("FCE");
  if (!acciones || tipo_ == QLatin1String("H") || tipo_ == QLatin1String("V")) return true;
  std::set<QString> revisadas;
  const QString emisor = txEmisor->text().trimmed();
  for (int f = 0; f < Denominaciones->CantidadFilas(); ++f) {
    if (Denominaciones->Texto(f, kDepositante).trimmed() != depositanteControl_.trimmed() ||
        Denominaciones->Texto(f, kSucursal).trimmed() != sucursalControl_.trimmed())
      continue;
    const QString cuenta = Denominaciones->Texto(f, kCliente);
    if (!revisadas.insert(cuenta).second) continue;
    ModUtil::EjecuteSql(
        QStringLiteral("select isnull(c.num_acc,''),isnull(a.estado,''),isnull(e.nem_emi,'')") + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("from marbo..CECUENTA c, marbo..CACCIONI a, marbo..CACCIEMI e") + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("where c.num_acc*=a.num_acc") + ciprasicom_confirmacion_cpp::kSalto + QStringLiteral("and a.num_acc*=e.num_acc") + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("and c.nem_dep=") + ModUtil::EncierreEnComillas(depositanteControl_) + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("and c.nem_suc=") + ModUtil::EncierreEnComillas(sucursalControl_) + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("and c.cod_cta+c.cod_sub=") + ModUtil::EncierreEnComillas(cuenta) + ciprasicom_confirmacion_cpp::kSalto +
        QStringLiteral("and e.nem_emi=") + ModUtil::EncierreEnComillas(txEmisor->text()));
    QString mensaje;
    if (!Funciones_Varias::HayFila()) {
      mensaje = QStringLiteral("Cliente ") + cuenta + QStringLiteral(" no registrado, imposible continuar");
    } else {
      const QString inversionista = Funciones_Varias::DevuelvaColumna(1).trimmed();
      const QString estado = Funciones_Varias::DevuelvaColumna(2).trimmed();
      const QString emisorInversionista = Funciones_Varias::DevuelvaColumna(3).trimmed();
      const QString prefijo = QStringLiteral("Inversionista ") + inversionista + QStringLiteral(" asignado a cliente ") + cuenta;
      if (inversionista.isEmpty())
        mensaje = QStringLiteral("Cliente ") + cuenta +
                  QStringLiteral(" no está asociado a ningún inversionista, imposible continuar");
      else if (estado != QLatin1String("A"))
        mensaje = prefijo + QStringLiteral(" tiene un estado '") + estado +
                  QStringLiteral("', debe estar ACTIVO para ser asociado a la operación, imposible continuar");
      else if (emisorInversionista != emisor)
        mensaje = prefijo + QStringLiteral(" no está asociado al emisor ") + txEmisor->text() +
                  QStringLiteral(", imposible continuar");
    }
    ModUtil::CanceleResultados();
    if (!mensaje.isEmpty()) {
      plataforma::MsgBox(mensaje, plataforma::vbOKOnly, QString());
      return false;
    }
  }
  return true;
}

bool CIPRASICOM::GuardeDistribucion(QString& llave) {
  for (int f = 0; f < Denominaciones->CantidadFilas(); ++f) {
    if (!(Celda(Denominaciones, f, kTotal) > Numero())) continue;
    auto texto = [&](int c) { return Denominaciones->Texto(f, c); };
    // The grid keeps the two flags as marks.
    auto marca = [&](int c) { return texto(c) == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N"); };
    ModUtil::EjecuteSql(ciprasicom_confirmacion_cpp::Llamada(QStringLiteral("custodia..sp_INT_Alta_INT_DENOMINACIONES"))
                            .Arg("llave", llave)
                            .Texto("operacion", txOperacion->text())
                            .Arg("cantidad", Celda(Denominaciones, f, kTitulos).Texto())
                            .Arg("facial", Celda(Denominaciones, f, kCantidad).Texto())
                            .Texto("cuenta", texto(kCliente))
                            .Texto("custodia", texto(kCst))
                            .Texto("subcustodia", texto(kSbc))
                            .Texto("exento", marca(kExento))
                            .Texto("existe", marca(kExiste))
                            .Texto("pue_com", texto(kDepositante))
                            .Texto("suc_com", texto(kSucursal))
                            .Arg("vendido", Celda(Denominaciones, f, kVendido).Texto())
                            .Texto("anterior", texto(kClienteAnterior))
                            .Texto("est_asi", QStringLiteral("A"))
                            .Sql());
    const auto estado = ciprasicom_confirmacion_cpp::Estado();
    const QString nueva = estado ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
    ModUtil::CanceleResultados();
    // The key goes unquoted into the following statements: only a number is taken.
    if (!estado || *estado == QLatin1String("-1") || !ciprasicom_confirmacion_cpp::EsLlave(nueva)) return false;
    llave = nueva;
  }

  ModUtil::EjecuteSql(ciprasicom_confirmacion_cpp::Llamada(QStringLiteral("custodia..sp_EST_PreProcesaVentas"))
                          .Arg("llave", llave)
                          .Texto("operacion", txOperacion->text())
                          .Texto("pue_com", txDepositante->text())
                          .Texto("suc_com", txSucursal->text())
                          .Sql());
  const auto estado = ciprasicom_confirmacion_cpp::Estado();
  std::vector<QStringList> relaciones;
  if (estado == QLatin1String("1")) {
    while (Funciones_Varias::HayFila()) {
      QStringList r;
      for (int c = 2; c <= 7; ++c) r << Funciones_Varias::DevuelvaColumna(c);
      relaciones.push_back(r);
    }
  }
  ModUtil::CanceleResultados();
  if (!estado || *estado == QLatin1String("-1")) return false;
  if (*estado == QLatin1String("1") &&
      !(VinculeOfertas ? VinculeOfertas(llave, relaciones) : VinculeEnDialogo(llave, relaciones)))
    return false;

  ModUtil::EjecuteSql(ciprasicom_confirmacion_cpp::Llamada(QStringLiteral("custodia..sp_INT_ActualiceDenominaciones"))
                          .Arg("llave", llave)
                          .Texto("operacion", txOperacion->text())
                          .Texto("pue_com", txDepositante->text())
                          .Texto("suc_com", txSucursal->text())
                          .Texto("aceptado", veAceptar->isChecked() ? QStringLiteral("S") : QStringLiteral("N"))
                          .Arg("proceso", QStringLiteral("'CIPRASCO'"))
                          .Texto("sistema", QStringLiteral("VORTA"))
                          .Texto("empresa", ModUtil::DevuelvaParametro("T"))
                          .Texto("sucursal", ModUtil::DevuelvaParametro("E"))
                          .Texto("usuario", ModUtil::DevuelvaParametro("U"))
                          .Arg("recompra", tipo_ == QLatin1String("H") ? QStringLiteral("1") : QStringLiteral("0"))
                          .Sql());
  const auto final = ciprasicom_confirmacion_cpp::Estado();
  ModUtil::CanceleResultados();
  return final && *final != QLatin1String("-1");
}

bool CIPRASICOM::VinculeEnDialogo(const QString& llave, const std::vector<QStringList>& relaciones) {
  CIPRASICOV d(this);
  d.txOperacion->setText(txOperacion->text());
  d.txVendido->FijeTexto(txVendido->Texto());
  d.pFungible = fungible_;
  d.pSinCustodia = sinCustodia_;
  d.pLlave = llave;
  std::vector<VinculoOfertas::Linea> lineas;
  QStringList nombres;
  for (int f = 0; f < Denominaciones->CantidadFilas(); ++f) {
    const Numero titulos = Celda(Denominaciones, f, kTitulos), facial = Celda(Denominaciones, f, kCantidad);
    if (!(titulos > Numero()) || !(facial > Numero()) || Denominaciones->Texto(f, kDepositante) != txDepositante->text())
      continue;
    const Numero total = Celda(Denominaciones, f, kTotal), vendido = Celda(Denominaciones, f, kVendido);
    const auto vendidos = vendido.Divida(facial, 0, ModUtil::Redondeo::MitadAlPar);
    lineas.push_back({Denominaciones->Texto(f, kCliente), titulos, facial, total, vendidos.value_or(Numero()), vendido,
                      (total - vendido).Redondeado(2, ModUtil::Redondeo::MitadAlPar), Denominaciones->Texto(f, kCst),
                      Denominaciones->Texto(f, kSbc)});
    nombres << Denominaciones->Texto(f, kNombre);
  }
  d.Llene(lineas, nombres, relaciones);
  plataforma::MuestreModal(d);
  return d.pCancela != QLatin1String("SI");
}

void CIPRASICOM::ElimineTemporales(const QString& llave) {
  ModUtil::EjecuteSql(QStringLiteral("delete INT_DENOMINACIONES_TMP") + ciprasicom_confirmacion_cpp::kSalto + QStringLiteral("where llave=") + llave);
  ModUtil::EjecuteSql(QStringLiteral("delete INT_OFERTA_VENTA_TMP") + ciprasicom_confirmacion_cpp::kSalto + QStringLiteral("where llave=") + llave);
}
