#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "intl/transfers/CIMADEAN.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cimadean_test_cpp {

const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
const char* const kOperador = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kRegulador = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";

const std::string kCabecera =
    "select nem_dep, nem_suc, dep_anota, suc_anota, convert(char(10),fecha,103) from custodia..INT_ANOTACION "
    "where anotacion=15";

struct PantallaOperacionesAnotadas : PantallaGuionada {
  // The screen of annotation 15 (ALDEB's, received by BCNAL) as `linea` opens it.
  std::unique_ptr<CIMADEAN> Abra(const char* linea, bool existe = true) {
    gLineaComandos = QString::fromLatin1(linea);
    auto p = std::make_unique<CIMADEAN>();
    p->pAnotacion = 15;
    if (existe)
      conexion->EncoleFilas({"", "", "", "", ""}, {{"ALDEB", "ALDEB", "BCNAL", "BCNAL", "01/12/2026"}});
    else
      conexion->EncoleFilas({"", "", "", "", ""}, {});
    p->Cargue();
    OlvideLotes();
    return p;
  }
};

// Opened for an annotation: its header is read, the lines listed are that annotation's, and
// "agregar" puts the number, codes and date, which cannot be typed.
TEST_F(PantallaOperacionesAnotadas, AbreConLasLineasDeLaAnotacion) {
  auto p = Abra(kOperador);
  const auto& lotes = conexion->Lotes();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[0], kCabecera);
  EXPECT_EQ(lotes[1],
            "select t.anotacion,convert(char(10),t.fecha,3),d.operacion,d.cod_cta+d.cod_sub,d.cod_custodio,num_cuenta,"
            "cod_emi,d.monto,d.nem_emi,d.nem_ins,d.cod_cta,d.cod_sub from custodia..INT_ANOTACION t, "
            "custodia..INT_ANOTACION_CUSTODIA d, custodia..INT_CUSTODIO u, marbo..CECUENTA c where "
            "t.anotacion=d.anotacion and d.cod_custodio=u.cod_custodio and\r\nt.nem_dep=c.nem_dep and "
            "t.nem_suc=c.nem_suc and d.cod_cta=c.cod_cta\r\nand d.cod_sub=c.cod_sub and d.anotacion=15 and "
            "convert(char(8),t.fecha,112)='20261201' and lower(t.nem_dep)='aldeb' and lower(t.nem_suc)='aldeb' and "
            "lower(t.dep_anota)='bcnal' and lower(t.suc_anota)='bcnal'\r\norder by t.anotacion,d.operacion,d.cod_cta,"
            "d.cod_sub");
  p->BarraMenu->Boton(QStringLiteral("agregar"))->trigger();
  EXPECT_EQ(p->txAnotacion->text(), "15");
  EXPECT_EQ(p->txDep_ent->text(), "ALDEB");
  EXPECT_EQ(p->txSuc_rec->text(), "BCNAL");
  EXPECT_EQ(p->txFecha_inclusion->text(), "01/12/2026");
  for (QLineEdit* c : {p->txAnotacion, p->txDep_ent, p->txSuc_ent, p->txDep_rec, p->txSuc_rec, p->txFecha_inclusion})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(p->txOperacion->isEnabled());
  EXPECT_TRUE(p->txCliente->isEnabled());
  EXPECT_TRUE(mensajes.Cajas().empty());

  // An annotation that does not exist: nothing listed, the number is typed.
  auto sin = Abra(kOperador, false);
  EXPECT_EQ(sin->pAnotacion, 0);
  EXPECT_EQ(sin->Operaciones->CantidadFilas(), 0);
  sin->BarraMenu->Boton(QStringLiteral("agregar"))->trigger();
  EXPECT_TRUE(sin->txAnotacion->isEnabled());
}

// Only the exchange deletes lines.
TEST_F(PantallaOperacionesAnotadas, BorrarSoloParaLaBolsa) {
  for (const char* linea : {kOperador, kCorredor, kRegulador}) {
    auto p = Abra(linea);
    EXPECT_EQ(p->BarraMenu->Boton(QStringLiteral("borrar"))->isEnabled(), linea == kOperador) << linea;
  }
}

// The typed client code stays as typed; the hidden account and sub-account take it padded.
TEST_F(PantallaOperacionesAnotadas, ClienteEnCuentaYSubcuenta) {
  auto p = Abra(kCorredor);
  p->Pantalla.modo = QStringLiteral("I");
  const struct {
    const char *escrito, *cuenta, *subcuenta;
  } casos[] = {{"12", "000", "012"}, {"240112", "240", "112"}, {"1", "000", "001"}};
  for (const auto& k : casos) {
    p->txCliente->setText(k.escrito);
    EXPECT_EQ(p->txCliente->text(), k.escrito);
    EXPECT_EQ(p->txCod_cta->text(), k.cuenta);
    EXPECT_EQ(p->txCod_sub->text(), k.subcuenta);
  }
}

const std::string kNombreCuenta =
    "select des_cta+des_suc from marbo..CECUENTA where nem_dep='ALDEB' and nem_suc='ALDEB' and "
    "cod_cta+cod_sub='000012' and estado in('A','S')";
std::string Chequeo(int ind) {
  return "execute custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000012',"
         "@ind_cta_pro=" + std::to_string(ind);
}

// Leaving the client code: the exchange checks for an own account, a depositant for a
// third-party one; the regulator sees the restricted name and no check. A refusal clears the
// client with its message.
TEST_F(PantallaOperacionesAnotadas, CuentaDelTipoQueElUsuarioAnota) {
  const struct {
    const char* linea;
    bool hayCuenta;
    const char* nombre;
    std::vector<std::string> lotes;
    const char* mensaje;
  } casos[] = {
      {kCorredor, true, "GARITA ROJAS", {kNombreCuenta, Chequeo(0)}, ""},
      {kCorredor, false, "", {kNombreCuenta, Chequeo(0)},
       "Cuenta seleccionada no es cuenta de terceros, no se permite realizar la anotación"},
      {kOperador, true, "* Acceso restringido *", {kNombreCuenta, Chequeo(1)}, ""},
      {kOperador, false, "", {kNombreCuenta, Chequeo(1)},
       "Cuenta seleccionada no es cuenta propia, no se permite realizar la anotación"},
      {kRegulador, true, "* Acceso restringido *", {kNombreCuenta}, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea) + (k.hayCuenta ? " con fila" : " sin fila"));
    auto p = Abra(k.linea);
    const std::size_t cajas = mensajes.Cajas().size();
    p->Pantalla.modo = QStringLiteral("I");
    p->txDep_ent->setText(QStringLiteral("ALDEB"));
    p->txSuc_ent->setText(QStringLiteral("ALDEB"));
    p->txCliente->setText(QStringLiteral("12"));
    conexion->EncoleFilas({"nombre"}, {{"GARITA ROJAS"}});
    if (k.hayCuenta) conexion->EncoleFilas({"", ""}, {{"000012", "GARITA ROJAS"}});
    else conexion->EncoleFilas({"", ""}, {});
    Salga(p->txCliente);
    EXPECT_EQ(LotesNuevos(), k.lotes);
    EXPECT_EQ(p->txNombreCliente->text(), k.nombre);
    EXPECT_EQ(p->txCliente->text(), *k.mensaje ? "" : "000012");
    if (*k.mensaje) {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.mensaje);
      EXPECT_EQ(mensajes.Cajas().back().Icono(), plataforma::vbCritical);
    } else {
      EXPECT_EQ(mensajes.Cajas().size(), cajas);
    }
  }
}

// The operations list picks another client: it counts as the client typed and left, so the
// name shown is the picked client's and its kind is checked.
TEST_F(PantallaOperacionesAnotadas, ClienteEscogidoEnLaListaTraeSuNombre) {
  auto p = Abra(kCorredor);
  p->Pantalla.modo = QStringLiteral("I");
  p->txDep_ent->setText(QStringLiteral("ALDEB"));
  p->txSuc_ent->setText(QStringLiteral("ALDEB"));
  p->txCliente->setText(QStringLiteral("344"));
  p->txNombreCliente->setText(QStringLiteral("MORA SOLIS"));
  modales.Guione(QStringLiteral("CICDOPECUS"), [](QDialog& d) {
    static_cast<CICDOPECUS&>(d).pCuenta.FijeTexto(QStringLiteral("000012"));
    return 1;
  });
  conexion->EncoleFilas({"nombre"}, {{"GARITA ROJAS"}});
  conexion->EncoleFilas({"", ""}, {{"000012", "GARITA ROJAS"}});
  auto* etiqueta = p->findChild<EtiquetaClic*>(QStringLiteral("etOperacion"));
  ASSERT_NE(etiqueta, nullptr);
  etiqueta->alClic();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kNombreCuenta, Chequeo(0)}));
  EXPECT_EQ(p->txCliente->text(), "000012");
  EXPECT_EQ(p->txNombreCliente->text(), "GARITA ROJAS");
  // The same client back from the list asks nothing again.
  modales.Guione(QStringLiteral("CICDOPECUS"), [](QDialog&) { return 0; });
  etiqueta->alClic();
  EXPECT_TRUE(LotesNuevos().empty());
}

// "grabar" checks the account first, the regulator with 0; refused, nothing is saved.
TEST_F(PantallaOperacionesAnotadas, GrabarChequeaLaCuenta) {
  const struct {
    const char* linea;
    int ind;
  } casos[] = {{kRegulador, 0}, {kCorredor, 0}, {kOperador, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Abra(k.linea);
    p->Pantalla.modo = QStringLiteral("I");
    p->txDep_ent->setText(QStringLiteral("ALDEB"));
    p->txSuc_ent->setText(QStringLiteral("ALDEB"));
    p->txCliente->blockSignals(true);
    p->txCliente->setText(QStringLiteral("000012"));
    p->txCliente->blockSignals(false);
    conexion->EncoleFilas({"", ""}, {});
    p->BarraMenu->Boton(QStringLiteral("grabar"))->trigger();
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{Chequeo(k.ind)});
    EXPECT_EQ(p->Pantalla.modo, "I");
    EXPECT_EQ(p->txCliente->text(), "");
  }
}

// Leaving the operation pads it to twelve; a value that reads as zero becomes blanks.
TEST_F(PantallaOperacionesAnotadas, OperacionRellenaConCeros) {
  auto p = Abra(kOperador);
  p->Pantalla.modo = QStringLiteral("I");
  const struct {
    const char *escrito, *queda;
  } casos[] = {{"123", "000000000123"}, {"abc", "            "}, {"0", "            "}};
  for (const auto& k : casos) {
    p->txOperacion->setText(k.escrito);
    Salga(p->txOperacion);
    EXPECT_EQ(p->txOperacion->text(), k.queda);
  }
}

}  // namespace cimadean_test_cpp
