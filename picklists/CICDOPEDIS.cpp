#include "picklists/CICDOPEDIS.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cicdopedis_cpp {

// The custodian goes unquoted: only a whole number is sent, anything else as null.
QString EnteroONulo(const QString& texto) {
  static const QRegularExpression kEntero(QStringLiteral("^[-+]?\\d{1,18}$"));
  const QString t = texto.trimmed();
  return kEntero.match(t).hasMatch() ? QString::number(t.toLongLong()) : QStringLiteral("null");
}

}  // namespace cicdopedis_cpp

CICDOPEDIS::CICDOPEDIS(QWidget* padre)
    : FormaConCliente("CICDOPEDIS", "Operaciones disponibles para instrucciones de venta",
                      {{"buscar", "Realizar la búsqueda"}, {"escoger", "Escoger el registro"}, {"salir", "Finalizar"}},
                      {{"Operación"}, {"Cliente"}, {"Nombre"}, {"Fecha op"}, {"Vencimiento"}, {"Saldo", "#,##0.00"},
                       {"Instrumento"}, {"ISIN"}, {"Pen"}, {"Instrución"}, {"Custodio"}, {"Cta custodio"}},
                      padre) {}

void CICDOPEDIS::Cargue() {
  FormaConCliente::Cargue();
  txCliente->setText(pCliente.Texto());
  fecha_ = pFecha.isNull() ? QString() : Funciones_Varias::ConviertaFechaSql(pFecha.toString());
}

void CICDOPEDIS::ProceseOpcion(const QString& clave) {
  if (clave == QLatin1String("buscar")) {
    Busque();
  } else if (clave == QLatin1String("escoger")) {
    Escoja();
  } else if (clave == QLatin1String("salir")) {
    pSaldo.FijeTexto(QStringLiteral("-1"));
    reject();
  }
}

QString CICDOPEDIS::Llamada() const {
  using ModUtil::EncierreEnComillas;
  const QString cliente = txCliente->text().trimmed();
  const QString cuenta = cliente.isEmpty() ? QString() : cliente.left(3);
  const QString subcuenta = cliente.isEmpty() ? QString() : cliente.right(3);
  return QStringLiteral("execute sp_INT_OperacionesDisponibles\r\n @depositante=") + EncierreEnComillas(pDepositante) +
         QStringLiteral("\r\n,@sucursal=") + EncierreEnComillas(pSucursal) + QStringLiteral("\r\n,@cuenta=") +
         EncierreEnComillas(cuenta) + QStringLiteral("\r\n,@subcuenta=") + EncierreEnComillas(subcuenta) +
         QStringLiteral("\r\n,@operacion=") + EncierreEnComillas(pOperacion.Texto()) + QStringLiteral("\r\n,@emisor=") +
         EncierreEnComillas(pEmisor.Texto()) + QStringLiteral("\r\n,@instrumento=") +
         EncierreEnComillas(pInstrumento.Texto()) + QStringLiteral("\r\n,@serie=") + EncierreEnComillas(pSerie.Texto()) +
         QStringLiteral("\r\n,@custodio=") + cicdopedis_cpp::EnteroONulo(pCustodio.Texto()) + QStringLiteral("\r\n,@cta_custodio=") +
         EncierreEnComillas(pCuenta.Texto()) + QStringLiteral("\r\n,@fecha_referencia=") + EncierreEnComillas(fecha_);
}

void CICDOPEDIS::Busque() {
  cuadricula->Limpie();
  const bool oculte = Funciones_Varias::EsBolsaORegulador();
  const int filas = AgregueFilas(Llamada(), [oculte](int columna, const QString& valor) {
    return columna == 3 && oculte ? QStringLiteral("ACCESO RESTRINGIDO") : valor;
  });
  if (filas == 0) plataforma::MsgBox(QStringLiteral("No hay operaciones disponibles"));
}

void CICDOPEDIS::Escoja() {
  const int fila = FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QString::fromUtf8("No hay ningún registro seleccionado"));
    return;
  }
  pOperacion.FijeTexto(Columna(fila, 1));
  pCliente.FijeTexto(Columna(fila, 2));
  pSaldo.FijeTexto(Columna(fila, 6));
  accept();
}

// The exchange and the regulator learn only whether the account exists.
void CICDOPEDIS::ValideCliente() {
  txCliente->setText(QString::number(static_cast<long long>(ValorNumerico(txCliente->text()))));
  if (!Funciones_Varias::EsBolsaORegulador()) {
    ValideClienteEnNombre();
    return;
  }
  QString nombre;
  txNombre->setText(ClienteExiste(nombre) ? QStringLiteral("ACCESO RESTRINGIDO") : nombre);
}
