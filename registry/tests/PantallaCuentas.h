// What the account screen's tests share: the scripted connection, boxes and modal forms, the
// screen opened as each kind of user, and the batches sent since the last look.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/ui/BarraHerramientas.h"
#include "registry/CIMACUEN.h"
#include "shell/GlobalesConsola.h"
#include "testing/ServiciosGuionados.h"

namespace pantalla_cuentas {

// Abra copies one of these into gLineaComandos before it builds the screen.
inline const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
inline const char* const kOperador = "-uOPERADOR -tKTL -eKTL -iBOLSA";
inline const char* const kSupervisor = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";

// This text stops after the state condition and kOrden starts with a space, so further conditions
// can be put between the two.
inline const std::string kLista =
    "select c.cuenta, c.nem_dep, c.nem_suc, substring(c.des_cta, 1, 250), substring(c.des_cta, 251, 50), c.tip_per, "
    "c.num_ced, c.cta_exe, c.residente, c.extranjero from marbo..CECUENTA c where c.estado in ('A', 'S')";
inline const std::string kOrden = " order by c.nem_dep, c.cuenta";
inline const std::string kDepositante =
    "select nom_dep, nom_suc, entidad, nem_suc from marbo..CEDEPOSI where nem_dep = 'ALDEB' and estado = 'A'";
// Account 000045 is stored as two halves, cod_cta 000 and cod_sub 045. The leading space lets the
// text follow a table name, as in kExiste045.
inline const std::string kLlave045 = " where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and cod_cta = '000' and cod_sub = '045'";
inline const std::string kExiste045 = "select count(*) from marbo..CECUENTA" + kLlave045;

// The line breaks before the commas are part of the expected batch, so a comparison fails if they
// are changed.
inline std::string Perfil(const char* usuario, const char* tipo) {
  return std::string("execute custodia..sp_UTIL_Perfil @usuario='") + usuario +
         "'\r\n,@sistema='VORTA'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='" + tipo + "'";
}

// Answers are queued before the action that asks for them and in the order the screen asks. A
// missing or extra EncoleFilas shifts the answers of the queries after it.
struct PantallaCuentas : ::testing::Test {
  // The user and password set here come back as @Usuario and @Clave in the text Registro expects.
  PantallaCuentas() {
    gTitulo = QStringLiteral("Sistema de custodia");
    gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
    gUsuarioIngreso = QStringLiteral("CORREDOR");
    gClaveIngreso = QStringLiteral("CLAVE1");
  }
  // Queues the profile, the identification types and, with soloTerceros, the depositant, because
  // the constructor of the screen consumes them. The mark is taken after construction, so
  // LotesNuevos leaves out the opening batches.
  std::unique_ptr<CIMACUEN> Abra(const char* linea, const char* perfil, bool soloTerceros) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"perfil"}, {{perfil}});
    // The first row is the type 010 that PrepareNueva picks with index 0.
    conexion->EncoleFilas({"tipo"}, {{"010 - CEDULA DE IDENTIDAD NACIONAL"},
                                     {"020 - CEDULA JURIDICA"},
                                     {"040 - PASAPORTE"},
                                     {"050 - FONDO DE INVERSION"},
                                     {"060 - FONDO DE PENSIONES"},
                                     {"070 - FIDEICOMISO"},
                                     {"080 - PERSONA JURIDICA EXTRANJERA"},
                                     {"090 - OTRO"},
                                     {"100 - DOCUMENTO ESPECIAL"}});
    if (soloTerceros) Depositante();
    auto p = std::make_unique<CIMACUEN>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  // The entity 101 answered here is the @Custodio of Registro.
  void Depositante() {
    conexion->EncoleFilas({"nom_dep", "nom_suc", "entidad", "nem_suc"},
                          {{"ALDEBARAN VALORES", "OFICINA PRINCIPAL", "101", "ALDEB"}});
  }
  // Each call moves the mark, so a batch is returned once. The helpers below call it and drop the
  // result to discard the batches of their own preparation.
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(lotesAntes), l.end());
    lotesAntes = l.size();
    return r;
  }
  // A file that cannot be opened and an empty one both give an empty text.
  static QString Leido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // ASSERT_TRUE needs a function returning void, and its failure leaves only this function: the
  // calling test goes on.
  static void Cree(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  // sendEvent delivers at once, so the screen's handlers have finished when this returns, and the
  // box need not have had the focus.
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static void Pulse(CIMACUEN& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  // A new account 000045 of ALDEB ready to save (as a broker's user, who may create it).
  void PrepareNueva(CIMACUEN& p) {
    p.txtNum_cta->setText(QStringLiteral("45"));
    // The count of 0 says the account does not exist yet. It must be queued before Salga, which
    // sets off the query.
    conexion->EncoleFilas({""}, {{"0"}});
    Salga(p.txtNum_cta);
    p.cotip_inv->setCurrentIndex(0);
    p.txNum_ced->setText(QStringLiteral("1-0444-0777"));
    p.txtDescripcion->setText(QStringLiteral("CASTRO MENDEZ SOFIA"));
    LotesNuevos();
  }
  // The state goes in as given, so the caller supplies the quotes, or null without them. The
  // identification typed as 1-0444-0777 is expected without its dashes.
  std::string Incluye(const std::string& estado) {
    return "exec marbo..sp_Incluye_Datos_CECUENTA @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='045',"
           "@tip_per='010',@num_ced='104440777',@des_cta='CASTRO MENDEZ SOFIA',@des_suc='',@estado=" + estado +
           ",@cta_exe=0,@cuenta='021010000000455',@residente=0,@extranjero=0,@email=null,@usuario='CORREDOR',"
           "@sistema='VORTA',@forma='CIMACUEN',@empresa='ALDEB'";
  }
  static std::string Registro(const std::string& accion) {
    // The account number that Incluye expects whole, 021010000000455, is expected here in two
    // parts: 02101000000045 and the digit 5. The action is also inserted as given, quotes
    // included.
    return "exec custodia..sp_MantenimientoCuentas @TipoPer='010',@Nombre='CASTRO MENDEZ SOFIA',@Cedula='104440777',"
           "@Accion=" + accion + ",@Custodio='101',@Exento='0',@Extranjero='0',@Domiciliado='0',"
           "@Cuenta='02101000000045',@Digito='5',@Usuario='CORREDOR',@Clave='CLAVE1',@Sistema='VORTA',"
           "@Proceso='CIMACUEN',@Empresa='ALDEB'";
  }

  // Reads ALDEB's account 000888 (exempt or not, with these stored pairs) on an exchange screen.
  void LeaCuenta(CIMACUEN& p, bool exenta, const std::vector<std::vector<std::string>>& pares = {}) {
    // The depositant comes first, then a count of 1 for an account that exists, then its thirteen
    // columns. The pairs are queued only for an exempt account; for any other the argument is
    // ignored.
    p.txDepositante->setText(QStringLiteral("ALDEB"));
    Depositante();
    Salga(p.txDepositante);
    p.txtNum_cta->setText(QStringLiteral("888"));
    conexion->EncoleFilas({""}, {{"1"}});
    // Column 7 is the exempt mark; columns 10 and 11, the document and its expiry, are blank
    // without it.
    conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12", "c13"},
                          {{"8", "060", "3101063352", "FONDO DE PENSIONES DEL MAGISTERIO", "", "A", exenta ? "1" : "0",
                            "1", "0", exenta ? "DGT-2025-0888" : "", exenta ? "31/12/2027" : "", "", ""}});
    if (exenta) conexion->EncoleFilas({"nem_emi", "cod_mon"}, pares);
    Salga(p.txtNum_cta);
    LotesNuevos();
  }

  // Members are built before the constructor's body and destroyed after the test's own variables,
  // so a screen from Abra goes away while the connection still stands.
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  std::size_t lotesAntes = 0;
};

}  // namespace pantalla_cuentas
