// The holder's name for a new account: first among the depositant's own accounts, then by the
// person type from the central registry (after an audit entry and the identification check), or
// typed by the user.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMACUEN.h"
#include "registry/CUENTASWS.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace cimacuen_identificacion_cpp {

using Consulta = QString (*)(const QString&, const QString&, const QString&, const QString&);

// What a person type does when the depository does not know the holder.
struct Ruta {
  bool audita = false;
  // ValidaIdentificacion must accept the number before a lookup or typing goes ahead.
  bool valida = false;
  Consulta consulta = nullptr;  // the registry lookup, when the type has one
  bool recorta = false;         // asks with the identification from its second character, at most 10
  bool digita = false;          // the user types the name
};

// Type 7 is audited but not checked, and type 10 is checked and then typed. Any other type without
// a case gets an empty route, with which BusqueNombre leaves the name blank and closed without a
// message.
Ruta RutaDe(int tipo) {
  switch (tipo) {
    case 1: return {true, true, &CUENTASWS::ConsultePersonaFisica, true, false};
    case 4:
    case 5:
    case 6: return {true, true, &CUENTASWS::ConsultePersonaJuridica, false, false};
    case 8: return {true, true, &CUENTASWS::ConsultePersonaDimex, false, false};
    case 7: return {true, false, nullptr, false, true};
    case 10: return {true, true, nullptr, false, true};
    default: return {};
  }
}

}  // namespace cimacuen_identificacion_cpp

void CIMACUEN::BusqueNombre() {
  txtDescripcion->clear();
  // The name stays closed unless the route lets the user type it, so a name found by a lookup
  // cannot be edited here.
  txtDescripcion->setEnabled(false);
  // Two characters cover one-digit and two-digit types: "1 - " gives "1" after trimming and "10 -
  // " gives "10". Text that is not a number becomes -1 below and falls to the empty route.
  const QString tipo = cotip_inv->currentText().left(2).trimmed();
  const QString cedula = txNum_ced->text();
  const QString depositante = txDepositante->text().trimmed();
  VerifiqueIdentificacion(cedula, tipo, depositante);
  // A name found among the depositant's accounts ends the search, with no audit entry and no
  // registry call.
  if (!txtDescripcion->text().trimmed().isEmpty()) return;
  bool esNumero = false;
  const int numero = tipo.toInt(&esNumero);
  const cimacuen_identificacion_cpp::Ruta ruta = cimacuen_identificacion_cpp::RutaDe(esNumero ? numero : -1);
  // Written before the check, so a query whose identification is then refused is audited too.
  if (ruta.audita)
    CERUTINA::RegistreBitacora(QStringLiteral("VORTA"), QStringLiteral("CIMACUEN"), ModUtil::DevuelvaParametro("e"),
                               ModUtil::DevuelvaParametro("u"),
                               QStringLiteral("Se realiza consulta para el tipo de persona ") + cotip_inv->currentText() +
                                   QStringLiteral(" con número de identificación: ") + cedula +
                                   QStringLiteral(" por parte de la entidad: ") + depositante);
  if (ruta.valida && !ValidaIdentificacion(tipo, cedula)) {
    txNum_ced->setFocus();
    return;
  }
  if (ruta.digita) {
    txtDescripcion->clear();
    txtDescripcion->setEnabled(true);
    txtDescripcion->setFocus();
    return;
  }
  if (!ruta.consulta) return;
  // For type 1 the first character is dropped: 0102340567 is asked as 102340567. The other lookups
  // get the number as typed.
  const QString nombre = ruta.consulta(tipo, ruta.recorta ? cedula.mid(1, 10) : cedula, gUsuarioIngreso, gClaveIngreso);
  txtDescripcion->setText(nombre);
  if (!nombre.isEmpty()) return;
  plataforma::MsgBox(QStringLiteral("Número de Identificación: ") + cedula + QStringLiteral(" digitada no existe"),
                     plataforma::vbCritical);
  txNum_ced->setFocus();
}

// Fills the name and the two marks when the procedure returns a row. Anything but "0" ticks a
// mark, even an empty column, and both are then locked because they come from the stored account.
// Without a row, name and marks stay as they were, and the empty name sends BusqueNombre on to the
// registry.
void CIMACUEN::VerifiqueIdentificacion(const QString& cedula, const QString& tipo, const QString& depositante) {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_VerificaIdentificacion ") + EncierreEnComillas(cedula) +
                      QLatin1Char(',') + EncierreEnComillas(tipo) + QLatin1Char(',') + EncierreEnComillas(depositante));
  if (Funciones_Varias::HayFila()) {
    txtDescripcion->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
    chkExtranjero->setChecked(Funciones_Varias::DevuelvaColumna(2).trimmed() != QLatin1String("0"));
    chkResidente->setChecked(Funciones_Varias::DevuelvaColumna(3).trimmed() != QLatin1String("0"));
    chkExtranjero->setEnabled(false);
    chkResidente->setEnabled(false);
  }
  ModUtil::CanceleResultados();
}

// A "1" in the first column refuses the number and shows the procedure's own text. No row at all
// also refuses, but without a message; any other code accepts.
bool CIMACUEN::ValidaIdentificacion(const QString& tipo, const QString& cedula) {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_valida_identificacion ") + EncierreEnComillas(tipo) +
                      QLatin1Char(',') + EncierreEnComillas(cedula) + QStringLiteral(",'VORTA','CIMACUEN',") +
                      EncierreEnComillas(ModUtil::DevuelvaParametro("e")) + QLatin1Char(',') +
                      EncierreEnComillas(ModUtil::DevuelvaParametro("u")));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return false;
  }
  const QString codigo = Funciones_Varias::DevuelvaColumna(1).trimmed();
  const QString texto = Funciones_Varias::DevuelvaColumna(2).trimmed();
  // Both columns are copied out first, so the results can be dropped before the message box opens.
  ModUtil::CanceleResultados();
  if (codigo != QLatin1String("1")) return true;
  plataforma::MsgBox(texto, plataforma::vbCritical, gTitulo);
  return false;
}
