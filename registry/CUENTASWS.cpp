/*
 * Looks up people's names and maintains securities accounts through two stored procedures, sending
 * the user and password with each call. The public functions are thin fronts over ConsultePersona
 * and MantengaCuenta. Both refuse an empty password, compose their statement in the shared text of
 * Sql() and call Envie, which runs it, copies the first row and releases the result. Because that
 * text is shared, a statement must be sent before another is composed. The first column is a code,
 * where "1" means refusal, and the second is the name, truth value or message.
 */
#include "registry/CUENTASWS.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace cuentasws_cpp {

const QString kSinClave = QStringLiteral("Sin clave de ingreso no es posible consultar ni registrar en Velmor Quadris");

// The statement being sent, in one module-level text as the other modules keep theirs.
QString& Sql() {
  // Created on first use and kept between calls. Each composer assigns the whole text rather than
  // appending, so nothing of the previous statement remains.
  static QString sql;
  return sql;
}

// hayFila tells no answer apart from a row whose columns are empty.
struct Respuesta {
  bool hayFila = false;
  QString codigo, valor;
};

// Sends the statement with the password's literal hidden from every view of the batch.
Respuesta Envie(const QString& clave) {
  // This must be a named local: a temporary would be destroyed before the statement runs. The
  // password is quoted by the same function that puts it in the statement, so both texts match.
  const ModUtil::SecretoEnSql oculta(EncierreEnComillas(clave));
  ModUtil::EjecuteSql(Sql());
  Respuesta r;
  if (Funciones_Varias::HayFila()) {
    r.hayFila = true;
    r.codigo = Funciones_Varias::DevuelvaColumna(1).trimmed();
    r.valor = Funciones_Varias::DevuelvaColumna(2);
  }
  // The columns are copied above because they belong to the result released here.
  ModUtil::CanceleResultados();
  return r;
}

// Shows the message itself, so callers simply return.
bool HayClave(const QString& clave) {
  if (!clave.isEmpty()) return true;
  plataforma::MsgBox(kSinClave, plataforma::vbCritical, gTitulo);
  return false;
}

// Begins with a comma, so it must follow at least one other parameter.
QString Identificacion() {
  return QStringLiteral(",@sistema='VORTA',@proceso='CIMACUEN',@empresa=") +
         EncierreEnComillas(ModUtil::DevuelvaParametro("e"));
}

QString ConsultePersona(const QString& tipo, const QString& cedula, const QString& usuario, const QString& clave) {
  if (!HayClave(clave)) return {};
  Sql() = QStringLiteral("exec custodia..sp_Consulta_NombrePersonas @tipPer=") + EncierreEnComillas(tipo) +
          QStringLiteral(",@cedula=") + EncierreEnComillas(cedula) + QStringLiteral(",@usuario=") +
          EncierreEnComillas(usuario) + QStringLiteral(",@clave=") + EncierreEnComillas(clave) + Identificacion();
  const Respuesta r = Envie(clave);
  // Empty text stands for a missing password, no row, a refusal or a blank name, and the caller
  // cannot tell which. A refusal's message is not shown here, unlike in MantengaCuenta.
  return r.hayFila && r.codigo != QLatin1String("1") ? r.valor.trimmed() : QString();
}

QString Marca(bool marca) { return marca ? QStringLiteral("'1'") : QStringLiteral("'0'"); }

// True needs a row, a code other than "1" and a second column that reads as true. A refusal shows
// the procedure's own words; no row, or a plain false, returns without a message.
bool MantengaCuenta(const CUENTASWS::CuentaRegistro& c, const QString& usuario, const QString& clave,
                    const QString& textoError) {
  if (!HayClave(clave)) return false;
  Sql() = QStringLiteral("exec custodia..sp_MantenimientoCuentas @TipoPer=") + EncierreEnComillas(c.tipo) +
          QStringLiteral(",@Nombre=") + EncierreEnComillas(c.nombre) + QStringLiteral(",@Cedula=") +
          EncierreEnComillas(c.cedula) + QStringLiteral(",@Accion=") + EncierreEnComillas(c.accion) +
          QStringLiteral(",@Custodio=") + EncierreEnComillas(c.entidad) + QStringLiteral(",@Exento=") +
          Marca(c.exenta) + QStringLiteral(",@Extranjero=") + Marca(c.extranjero) + QStringLiteral(",@Domiciliado=") +
          Marca(c.residente) + QStringLiteral(",@Cuenta=") + EncierreEnComillas(c.cuenta) +
          QStringLiteral(",@Digito=") + EncierreEnComillas(c.digito) + QStringLiteral(",@Usuario=") +
          EncierreEnComillas(usuario) + QStringLiteral(",@Clave=") + EncierreEnComillas(clave) +
          QStringLiteral(",@Sistema='VORTA',@Proceso='CIMACUEN',@Empresa=") +
          EncierreEnComillas(ModUtil::DevuelvaParametro("e"));
  const Respuesta r = Envie(clave);
  if (!r.hayFila) return false;
  if (r.codigo == QLatin1String("1")) {
    plataforma::MsgBox(r.valor.trimmed(), plataforma::vbCritical, gTitulo);
    return false;
  }
  const std::optional<bool> verdad = CUENTASWS::LeaVerdad(r.valor);
  if (!verdad) {
    // The prefix ends in an open bracket that this text closes, as in: Error al procesar incluir
    // cuenta valor.[No coinciden los tipos]
    plataforma::MsgBox(textoError + QStringLiteral("No coinciden los tipos]"), plataforma::vbCritical,
                       QStringLiteral("VORTA"));
    return false;
  }
  return *verdad;
}

}  // namespace cuentasws_cpp

namespace CUENTASWS {

// The three person lookups make the same call; the kind of person travels in tipo, which the
// caller must set.
QString ConsultePersonaFisica(const QString& tipo, const QString& cedula, const QString& usuario, const QString& clave) {
  return cuentasws_cpp::ConsultePersona(tipo, cedula, usuario, clave);
}

QString ConsultePersonaJuridica(const QString& tipo, const QString& cedula, const QString& usuario,
                                const QString& clave) {
  return cuentasws_cpp::ConsultePersona(tipo, cedula, usuario, clave);
}

QString ConsultePersonaDimex(const QString& tipo, const QString& cedula, const QString& usuario, const QString& clave) {
  return cuentasws_cpp::ConsultePersona(tipo, cedula, usuario, clave);
}

// The operation carried out depends on the accion the caller put in the record; this function adds
// only the prefix of the type error.
bool IncluyaCuentaValores(const CuentaRegistro& cuenta, const QString& usuario, const QString& clave) {
  return cuentasws_cpp::MantengaCuenta(cuenta, usuario, clave, QStringLiteral("Error al procesar incluir cuenta valor.["));
}

bool ModifiqueCuentaValores(const CuentaRegistro& cuenta, const QString& usuario, const QString& clave) {
  return cuentasws_cpp::MantengaCuenta(cuenta, usuario, clave, QStringLiteral("Error al inactivar cuenta valor.["));
}

// Three outcomes: true, false, or no value when the text is neither a word nor a number. " true "
// and "-1" give true, "FALSE" and "0.0" give false, and "abc" or empty text gives no value, which
// MantengaCuenta reports as a type error.
std::optional<bool> LeaVerdad(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool esNumero = false;
  const double numero = t.toDouble(&esNumero);
  if (!esNumero) return std::nullopt;
  return numero != 0;
}

}  // namespace CUENTASWS
