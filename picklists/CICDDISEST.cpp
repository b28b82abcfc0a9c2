#include "picklists/CICDDISEST.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Literales.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

CICDDISEST::CICDDISEST(QWidget* padre)
    : FormaConCliente("CICDDISEST", "Operaciones disponibles para la venta",
                      {{"buscar", "Buscar operaciones del cliente "},
                       {"escoger", "Escoger el registro"},
                       {"salir", "Finalizar"}},
                      {{"Operación"}, {"Cliente"}, {"Nombre"}, {"Fecha op"}, {"Vencimiento"}, {"Saldo", "#,##0"},
                       {"Instrumento"}, {"ISIN"}, {"Pen"}, {"Cst"}},
                      padre) {}

void CICDDISEST::ProceseOpcion(const QString& clave) {
  if (clave == QLatin1String("buscar")) {
    Busque();
  } else if (clave == QLatin1String("escoger")) {
    Escoja();
  } else if (clave == QLatin1String("salir")) {
    pOperacion.FijeTexto(QString());
    reject();
  }
}

// The exchange and the regulator never see client names.
void CICDDISEST::Busque() {
  cuadricula->Limpie();
  const bool oculte = Funciones_Varias::EsBolsaORegulador();
  const QString sql = QStringLiteral("execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=") +
                      QString::number(pFuente) + QStringLiteral("\r\n,@venta=") + ModUtil::EncierreEnComillas(pVenta) +
                      QStringLiteral("\r\n,@depositante=") + ModUtil::EncierreEnComillas(pDepositante) +
                      QStringLiteral("\r\n,@sucursal=") + ModUtil::EncierreEnComillas(pSucursal) +
                      QStringLiteral("\r\n,@cliente=") + ModUtil::EncierreEnComillas(txCliente->text().trimmed());
  const int filas = AgregueFilas(sql, [oculte](int columna, const QString& valor) {
    if (columna == 9) return NoSi(valor);
    if (columna == 3 && oculte) return QStringLiteral("ACCESO RESTRINGIDO");
    return valor;
  });
  if (filas == 0) plataforma::MsgBox(QStringLiteral("No hay operaciones disponibles"));
}

void CICDDISEST::Escoja() {
  const int fila = FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QStringLiteral("No ha escogido ningún registro"));
    return;
  }
  pOperacion.FijeTexto(Columna(fila, 1));
  pCliente.FijeTexto(Columna(fila, 2));
  accept();
}

void CICDDISEST::ValideCliente() {
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA")) {
    ValideClienteEnNombre();
    return;
  }
  QString nombre;
  txNombre->setText(ClienteExiste(nombre) ? QStringLiteral("Acceso restringido") : QString::fromUtf8("Código incorrecto"));
}
