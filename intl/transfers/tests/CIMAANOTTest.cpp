#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProgressBar>

#include "foundation/Globales.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "intl/transfers/CIMAANOT.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cimaanot_test_cpp {

const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
const char* const kOperador = "-uOPERADOR -tKTL -eKTL -iBOLSA";

const std::string kLiquidacion = "execute custodia..sp_obtiene_estado_liquidacion";
const std::string kBusqueda =
    "select a.anotacion,convert(char(10),a.fecha,103),a.tipo_anotacion,a.dep_anota,a.nem_dep,a.estado from "
    "custodia..INT_ANOTACION a, marbo..CEDEPOSI de, marbo..CEDEPOSI dr where a.nem_dep=dr.nem_dep and "
    "a.nem_suc=dr.nem_suc and a.dep_anota=de.nem_dep and a.suc_anota=de.nem_suc";
const std::string kNombres = "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='ALDEB'";

const std::vector<std::string> kColumnas = {"anotacion", "tipo_anotacion", "fecha", "dep_anota", "suc_anota",
                                            "nem_dep",   "nem_suc",        "comentario", "estado", "timestamp"};

std::vector<std::string> Registro(const std::string& numero, const std::string& estado, const std::string& dep) {
  return {numero, "060", "01/12/2026", dep, dep, dep, dep, "NOTA", estado, "00000000000000AB"};
}

struct PantallaAnotaciones : PantallaGuionada {
  std::unique_ptr<CIMAANOT> Abra(const char* linea) {
    gLineaComandos = QString::fromLatin1(linea);
    auto p = std::make_unique<CIMAANOT>();
    OlvideLotes();
    return p;
  }
  // A key while nothing blocks it: the settlement check answers 0 first.
  void Pulse(CIMAANOT& p, const char* clave, const char* liquidacion = "0") {
    conexion->EncoleFilas({"estado"}, {{liquidacion}});
    p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger();
  }
  void Nombres(int veces) {
    for (int i = 0; i < veces; ++i) conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "CENTRAL"}});
  }
};

// A depositant's screen opens listing its own annotations: both pairs are its company and
// branch, disabled; the exchange's opens empty.
TEST_F(PantallaAnotaciones, DepositanteAbreConSusAnotaciones) {
  gLineaComandos = QString::fromLatin1(kCorredor);
  Nombres(2);
  conexion->EncoleFilas({"", "", "", "", "", ""}, {{"1", "04/11/2026", "GAR", "ALDEB", "ALDEB", "I"},
                                                   {"3", "01/12/2026", "060", "ALDEB", "ALDEB", "I"}});
  CIMAANOT p;
  EXPECT_EQ(conexion->Lotes(),
            (std::vector<std::string>{kNombres, kNombres,
                                      kBusqueda + " and lower(a.dep_anota)='aldeb' and lower(a.suc_anota)='aldeb' and "
                                                  "lower(a.nem_dep)='aldeb' and lower(a.nem_suc)='aldeb'\r\n"
                                                  "order by a.anotacion"}));
  EXPECT_EQ(p.Anotaciones->CantidadFilas(), 2);
  EXPECT_EQ(p.Anotaciones->Texto(1, 0), "3");
  for (QLineEdit* c : {p.txDep_anota, p.txSuc_anota, p.txNem_dep, p.txNem_suc})
    EXPECT_EQ(c->text(), "ALDEB") << c->objectName().toStdString();
  for (QLineEdit* c : {p.txDep_anota, p.txSuc_anota, p.txNem_dep, p.txNem_suc, p.txNombreDepEnt, p.txNombreSucEnt,
                       p.txNombreDepRec, p.txNombreSucRec})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(mensajes.Cajas().empty());

  auto bolsa = Abra(kOperador);
  EXPECT_EQ(bolsa->Anotaciones->CantidadFilas(), 0);
  EXPECT_EQ(conexion->Lotes().size(), 3u);
}

// While blocking or settlement runs every key but "salir" is refused with the warning.
TEST_F(PantallaAnotaciones, LiquidacionEnCursoDetieneLasTeclas) {
  auto p = Abra(kOperador);
  for (const char* clave : {"agregar", "grabar", "buscar", "vernover", "modificar", "borrar", "detalle"}) {
    SCOPED_TRACE(clave);
    Pulse(*p, clave, "1");
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{kLiquidacion});
    ASSERT_FALSE(mensajes.Cajas().empty());
    EXPECT_EQ(mensajes.Cajas().back().texto,
              "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.");
    EXPECT_EQ(mensajes.Cajas().back().titulo, "CLEARING");
    EXPECT_EQ(p->Pantalla.modo, "X");
  }
  EXPECT_EQ(mensajes.Cajas().size(), 7u);
}

// "agregar" gives the type every new annotation takes, locked with its description; any other
// key unlocks it. The depositant's pairs are forced back after each key.
TEST_F(PantallaAnotaciones, AgregarFijaElTipo060) {
  gLineaComandos = QString::fromLatin1(kCorredor);
  Nombres(2);
  CIMAANOT p;
  conexion->EncoleFilas({"estado"}, {{"0"}});
  Nombres(4);  // on entering insert mode and again after the key
  conexion->EncoleFilas({"descripcion"}, {{"ANOTACION A FAVOR DE INSTITUCION EXTERNA"}});
  p.BarraMenu->Boton(QStringLiteral("agregar"))->trigger();
  EXPECT_EQ(p.Pantalla.modo, "I");
  EXPECT_EQ(p.txTipo_anotacion->text(), "060");
  EXPECT_EQ(p.txDescripcion->text(), "ANOTACION A FAVOR DE INSTITUCION EXTERNA");
  EXPECT_EQ(conexion->Lotes().back(),
            "select descripcion from custodia..INT_TIPO_ANOTACION\r\nwhere tipo_anotacion='060'");
  EXPECT_FALSE(p.txTipo_anotacion->isEnabled());
  EXPECT_FALSE(p.txDescripcion->isEnabled());
  EXPECT_FALSE(p.etTipo_anotacion->isEnabled());
  EXPECT_EQ(p.txNem_dep->text(), "ALDEB");
  EXPECT_FALSE(p.txNem_dep->isEnabled());
  EXPECT_TRUE(p.txComentario->isEnabled());
  conexion->EncoleFilas({"estado"}, {{"0"}});
  p.BarraMenu->Boton(QStringLiteral("vernover"))->trigger();
  EXPECT_TRUE(p.txTipo_anotacion->isEnabled());
  EXPECT_TRUE(p.etTipo_anotacion->isEnabled());
  EXPECT_FALSE(p.txNem_dep->isEnabled());
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// The first failing check wins; the engine shows it titled after the screen.
TEST_F(PantallaAnotaciones, ValidacionAlGrabar) {
  const struct {
    const char* tipo;
    bool entrega, recibe;
    const char* mensaje;
  } casos[] = {
      {"\r\n", true, true, "Tipo de anotación es un camo exigido"},
      {"060", false, true, "Código de depositante / sucursal que entrega los valores es incorrecto"},
      {"060", true, false, "Código de depositante / sucursal que recibe los valores es incorrecto"},
      {"060", true, true, ""},
  };
  auto p = Abra(kOperador);
  for (const auto& k : casos) {
    SCOPED_TRACE(k.mensaje);
    p->txTipo_anotacion->setText(QString::fromLatin1(k.tipo));
    for (QLineEdit* c : {p->txDep_anota, p->txSuc_anota, p->txNem_dep, p->txNem_suc}) c->setText("ALDEB");
    // Each pair is looked up only while the checks before it passed.
    const bool tipo = *k.tipo != '\r';
    if (tipo) k.entrega ? Nombres(1) : conexion->EncoleFilas({"nom_dep", "nom_suc"}, {});
    if (tipo && k.entrega) k.recibe ? Nombres(1) : conexion->EncoleFilas({"nom_dep", "nom_suc"}, {});
    p->manValidarCampos(QStringLiteral("I"));
    EXPECT_EQ(p->Pantalla.Hay_error, *k.mensaje != 0);
    EXPECT_EQ(p->Pantalla.Mensaje_error, k.mensaje);
    EXPECT_EQ(conexion->RespuestasPendientes(), 0u);
  }
}

// Each selected row is read, checked and saved as annulled through the change procedure; a row
// that cannot be annulled gets its message; every row visited is unselected, so the loop ends.
TEST_F(PantallaAnotaciones, AnularLasEscogidas) {
  auto p = Abra(kOperador);
  for (const char* n : {"3", "5", "6"}) p->Anotaciones->AgregueFila({n, "01/12/2026", "060", "ALDEB", "ALDEB", "I"});
  p->Anotaciones->SeleccioneFilas(0, 2);
  mensajes.Responda(plataforma::vbYes);
  std::vector<int> avance;
  mensajes.alMostrar = [&](const plataforma::CajaMensaje&) { avance.push_back(p->Avance->value()); };
  conexion->EncoleFilas({"estado"}, {{"0"}});
  conexion->EncoleFilas(kColumnas, {Registro("3", "I", "ALDEB")});
  Nombres(2);
  conexion->EncoleFilas({"descripcion"}, {{"ANOTACION"}});
  Nombres(2);  // validation
  conexion->EncoleFilas({"", ""}, {{"0", "Registro modificado"}});
  conexion->EncoleFilas(kColumnas, {Registro("5", "N", "ALDEB")});
  Nombres(2);
  conexion->EncoleFilas({"descripcion"}, {{"ANOTACION"}});
  conexion->EncoleFilas(kColumnas, {Registro("6", "I", "DEPAL")});
  Nombres(2);
  conexion->EncoleFilas({"descripcion"}, {{"ANOTACION"}});
  Nombres(2);
  conexion->EncoleFilas({"", ""}, {{"0", "Registro modificado"}});
  p->BarraMenu->Boton(QStringLiteral("borrar"))->trigger();

  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Anulará todas las anotaciones escogidas, ¿desea proceder?",
                                                     "No puede anular la anotación 5 pues no está en modo INCLUÍDA"}));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Anulación de anotaciones");
  EXPECT_EQ(avance.back(), 33);
  std::vector<std::string> cambios;
  for (const auto& l : conexion->Lotes())
    if (l.rfind("execute custodia..sp_cambio_INT_ANOTACION", 0) == 0) cambios.push_back(l);
  ASSERT_EQ(cambios.size(), 2u);
  EXPECT_EQ(cambios[0],
            "execute custodia..sp_cambio_INT_ANOTACION \r\n@anotacion=3,\r\n@tipo_anotacion='060',\r\n"
            "@fecha='20261201',\r\n@dep_anota='ALDEB',\r\n@suc_anota='ALDEB',\r\n@nem_dep='ALDEB',\r\n"
            "@nem_suc='ALDEB',\r\n@comentario='NOTA',\r\n@estado='N',\r\n@timestamp=0x00000000000000AB \r\n"
            ", @sistema='VORTA'\r\n, @cod_pro='CIMAANOT'\r\n, @usuario='OPERADOR'\r\n, @nem_emp='KTL'\r\n"
            ", @datos_antes=\"MA,INT_ANOTACION,3,060,01/12/2026,ALDEB,ALDEB,ALDEB,ALDEB,NOTA,I,00000000000000AB\"\r\n"
            ", @datos_despues=\"INT_ANOTACION,M,3,060,01/12/2026,ALDEB,ALDEB,ALDEB,ALDEB,NOTA,N\"");
  EXPECT_NE(cambios[1].find("@anotacion=6,"), std::string::npos);
  EXPECT_EQ(p->Anotaciones->CantidadSeleccionadas(), 0);
  EXPECT_TRUE(p->Avance->isHidden());
  EXPECT_EQ(p->Avance->value(), 100);
  EXPECT_EQ(p->Pantalla.modo, "X");
}

// A depositant annuls only annotations it makes ("ENT"); none selected: the message alone.
TEST_F(PantallaAnotaciones, AnularSinEscogerOSinAutorizacion) {
  auto p = Abra(kOperador);
  conexion->EncoleFilas({"estado"}, {{"0"}});
  p->BarraMenu->Boton(QStringLiteral("borrar"))->trigger();
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Debe escoger una o más anotaciones a anular"});

  gLineaComandos = QString::fromLatin1(kCorredor);
  Nombres(2);
  CIMAANOT d;
  d.Anotaciones->AgregueFila({"6", "01/12/2026", "060", "BCNAL", "DEPAL", "I"});
  d.Anotaciones->SeleccioneFilas(0, 0);
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({"estado"}, {{"0"}});
  conexion->EncoleFilas(kColumnas, {Registro("6", "I", "DEPAL")});
  d.BarraMenu->Boton(QStringLiteral("borrar"))->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Usted no está autorizado a anular la anotación número 6");
  EXPECT_EQ(d.Anotaciones->CantidadSeleccionadas(), 0);
}

// "detalle" opens the annotated operations of an included annotation, modally, with its caption.
TEST_F(PantallaAnotaciones, DetalleSoloDeIncluidas) {
  auto p = Abra(kOperador);
  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes.Textos().back(), "Debe escojer una anotación en la cuadrícula para ver el detalle");
  p->Anotaciones->AgregueFila({"5", "05/12/2026", "060", "ALDEB", "ALDEB", "N"});
  p->Anotaciones->FijeFilaActual(0, 0);
  conexion->EncoleFilas({"estado"}, {{"0"}});
  conexion->EncoleFilas(kColumnas, {Registro("5", "N", "ALDEB")});
  p->BarraMenu->Boton(QStringLiteral("detalle"))->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "La anotación está anulada, no puede ver el detalle");
  EXPECT_TRUE(modales.Mostradas().empty());

  QString titulo;
  modales.Guione(QStringLiteral("CIMADEAN"), [&](QDialog& d) {
    titulo = d.windowTitle();
    return 0;
  });
  p->Anotaciones->FijeTexto(0, 5, QStringLiteral("I"));
  conexion->EncoleFilas({"estado"}, {{"0"}});
  conexion->EncoleFilas(kColumnas, {Registro("40000", "I", "ALDEB")});
  p->BarraMenu->Boton(QStringLiteral("detalle"))->trigger();
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{"CIMADEAN"});
  EXPECT_EQ(titulo, "Valores asociados a la anotación número 40000");
  // The number passes 32,767 whole into the detail's header read.
  bool leido = false;
  for (const auto& l : conexion->Lotes()) leido |= l.find("where anotacion=40000") != std::string::npos;
  EXPECT_TRUE(leido);
}

// Leaving a code box names the pair only while inserting or changing; an empty branch takes the
// depositant's lowest one.
TEST_F(PantallaAnotaciones, SalidaDeCodigosSoloAlEditar) {
  auto p = Abra(kOperador);
  p->txDep_anota->setText(QStringLiteral("DEPAL"));
  Salga(p->txDep_anota);
  EXPECT_TRUE(LotesNuevos().empty());
  p->Pantalla.modo = QStringLiteral("I");
  conexion->EncoleFilas({""}, {{"DEPAL"}});
  conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"DEPOSITARIA DEL ALTIPLANO S.A.", "OFICINA PRINCIPAL"}});
  Salga(p->txDep_anota);
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{"select min(nem_suc) from marbo..CEDEPOSI where nem_dep='DEPAL'",
                                      "select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='DEPAL' and "
                                      "nem_suc='DEPAL'"}));
  EXPECT_EQ(p->txSuc_anota->text(), "DEPAL");
  EXPECT_EQ(p->txNombreDepEnt->text(), "DEPOSITARIA DEL ALTIPLANO S.A.");
  EXPECT_EQ(p->txNombreSucEnt->text(), "");
  conexion->EncoleFilas({"descripcion"}, {});
  p->txTipo_anotacion->setText(QStringLiteral("ZZZ"));
  Salga(p->txTipo_anotacion);
  EXPECT_EQ(p->txDescripcion->text(), "*CÓDIGO INCORRECTO*2");
}

}  // namespace cimaanot_test_cpp
