#include "foundation/claCampo.h"

#include <QLineEdit>
#include <QStringList>

#include "foundation/ModUtil_FormatosVisuales.h"
#include "platform/ui/Controles.h"

void claCampo::FijeTipo(const QString& texto) {
  static const QStringList kTipos = {QStringLiteral("C"), QStringLiteral("N"),
                                     QStringLiteral("F"), QStringLiteral("L"),
                                     QStringLiteral("TS"), QStringLiteral("E")};
  const QString t = LeaTipo(texto);
  tipo_ = kTipos.contains(t) ? t : QStringLiteral("C");
  if (tipo_ == QLatin1String("TS")) {
    nulo_ = true;
  } else if (tipo_ == QLatin1String("E")) {
    nulo_ = false;
    llave_ = false;
    pertenece_ = false;
  }
}

void claCampo::FijeLlave(bool valor) {
  llave_ = valor;
  if (!valor) return;
  pertenece_ = true;
  Modificable = false;
  nulo_ = false;
}

void claCampo::Defina(const FilaCampo& fila, const QString& tablaPantalla) {
  const auto tiene = [&fila](Bandera b) { return (fila.banderas & b) != 0; };
  Objeto = fila.Objeto;
  letra = fila.letra;
  Campo = fila.Campo;
  descripcion = fila.descripcion;
  Orden_arreglo = fila.Orden_arreglo;
  Parte = fila.Parte;
  tabla = fila.Campo.isEmpty() || tiene(kSinTabla) ? QString() : tablaPantalla;
  FijeLlave(tiene(kLlave));
  FijePertenece(tiene(kPropio));
  FijeNulo(tiene(kNulo));
  FijeTipo(fila.Tipo);  // last: an excluded field takes no part, a row timestamp is nullable
  Incluible = tiene(kIncluible);
  Modificable = tiene(kModificable);
  Consultable = tiene(kConsultable);
  Obligatorio = tiene(kObligatorio);
  Longitud = fila.Longitud;
  if (Longitud > 0) plataforma::FijeLargoMaximo(Objeto, Longitud);
  if (auto* caja = qobject_cast<QLineEdit*>(Objeto); caja && tiene(kMonto)) ModUtil::FijeCajaMonto(caja);
}
