// The acceptance of issuers' deliveries on the scripted connection: the statements it sends
// (with their exact spacing), the checks of a distribution and their boxes, the cascade of its
// three grids and the approval and rejection answers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "foundation/CEREPORT.h"
#include "local/movements/CEAPRENT.h"
#include "local/movements/GrillaDistribucion.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/Geometria.h"
#include "local/movements/tests/EntornoMovimientos.h"

namespace ceaprent_test_cpp {

using Filas = std::vector<std::vector<std::string>>;
using plataforma::vbCritical;
using plataforma::vbExclamation;
using plataforma::vbQuestion;

const std::vector<std::string> kColOperaciones = {"num_ope", "fec_ope", "nem_emi", "nem_ins", "perio", "tas_fac", "macro"};
const std::vector<std::string> kColTitulos = {"num_tit", "val_fa", "fec_ven", "cuenta", "cus", "sub", "conse"};
const std::string kOperaciones = "exec marbo..sp_CUST_operaciones_TID 'ALDEB','ALDEB', null,  null ";
const std::string kComunes =
    " @nem_pro    = 'CEAPRENT', @usuario = 'CORREDOR', @sistema  = 'VORTA', @empresa  = 'KTL', "
    "@num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB',";
const std::string kNulas = " @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";

std::string CuentaActiva(const std::string& cuenta) {
  return "select cuenta from marbo..CECUENTA where estado = 'A' and nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and "
         "cod_cta+cod_sub = '" + cuenta + "'";
}

class Aceptacion : public EntornoMovimientos {
 protected:
  void SetUp() override {
    EntornoMovimientos::SetUp();
    gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    p = std::make_unique<CEAPRENT>();
    ASSERT_TRUE(p->Form_Activate());
  }
  void TearDown() override {
    p.reset();
    CEREPORT::Descargue();
    EntornoMovimientos::TearDown();
  }
  // An operation listed, its titles and the accounts of its first title loaded.
  void Cargue(const char* macro, const char* facial, const Filas& cuentas) {
    conexion_->EncoleFilas(kColOperaciones,
                           {{"202601207601", "14/12/2026", "FENIX", "BFEN", "2", "6.2500", macro},
                            {"202601207602", "14/12/2026", "FENIX", "BFEN", "2", "6.2500", "0"}});
    p->CargueOperaciones();
    conexion_->EncoleFilas(kColTitulos, {{"000000760101", facial, "15/03/2029", "000112", "CUSLI", "CUSLI", "001"},
                                         {"000000760102", facial, "15/03/2029", "000112", "CUSLI", "CUSLI", "002"}});
    p->OPEGRID->FijeFilaActual(0, 0);
    p->CargueTitulos();
    conexion_->EncoleFilas({"cuenta", "monto"}, cuentas);
    p->TITCUPGRID->FijeFilaActual(0, 0);
    p->CargueCuentas();
    Nuevos();
    Cajas();
  }
  std::string Cuentas() const {
    std::string r;
    for (int f = 0; f < p->OBSERVGRID->CantidadFilas(); ++f)
      r += p->OBSERVGRID->Texto(f, 0).toStdString() + "=" + p->OBSERVGRID->Texto(f, 1).toStdString() + ";";
    return r;
  }
  void Escriba(int fila, int columna, const char* texto) {
    p->OBSERVGRID->FijeTexto(fila, columna, QString::fromUtf8(texto));
    p->Distribucion->CeldaCambio(fila, columna);
  }
  int Tecla(int fila, int columna, int tecla) {
    p->Distribucion->Tecla(fila, columna, tecla);
    return tecla;
  }

  std::unique_ptr<CEAPRENT> p;
};

// Only brokers and depositants work here: any other company type is told so and the screen
// closes; activation fills the entity boxes and loads nothing.
TEST_F(Aceptacion, TipoDeEmpresaEnCadaActivacion) {
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  EXPECT_EQ(p->pansucursal->text(), "ALDEB");
  EXPECT_TRUE(Nuevos().empty());
  for (const char* linea : {"-uEMISOR -tFENIX -eFENIX -iEMISO", "-uOPERADOR -tKTL -eKTL -iBOLSA"}) {
    SCOPED_TRACE(linea);
    gLineaComandos = QString::fromLatin1(linea);
    CEAPRENT otra;
    otra.show();
    EXPECT_FALSE(otra.isVisible());
    EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|32|Problemas obteniendo parámetro nemotécnico depositante"});
    EXPECT_EQ(CEAPRENT::Abra(), nullptr);  // the menu opens nothing
    EXPECT_EQ(Cajas().size(), 1u);
  }
  EXPECT_TRUE(Nuevos().empty());
}

// Empty or blank filters go as null with the call's own spacing; typed ones as literals. No
// operation waiting: the message with the company code.
TEST_F(Aceptacion, ListaDeOperaciones) {
  const struct {
    const char* emisor;
    const char* instrumento;
    std::string llamada;
  } casos[] = {
      {"", "", kOperaciones},
      {"   ", " ", kOperaciones},
      {"FENIX", "", "exec marbo..sp_CUST_operaciones_TID 'ALDEB','ALDEB','FENIX', null "},
      {"", "BF'N", "exec marbo..sp_CUST_operaciones_TID 'ALDEB','ALDEB', null, 'BF''N'"},
  };
  for (const auto& k : casos) {
    p->txtEmisor_hlp->setText(QString::fromUtf8(k.emisor));
    p->txtNemIns_hlp->setText(QString::fromUtf8(k.instrumento));
    conexion_->EncoleFilas(kColOperaciones, {});
    p->CmdRefrescar->click();
    EXPECT_EQ(Nuevos(), std::vector<std::string>{k.llamada});
    EXPECT_EQ(Cajas(), std::vector<std::string>{
                           "QUADRIS SENTORIA S.A.|32| No existen operaciones por confirmar para la entidad ALDEB"});
  }
}

// Loading the operations empties all three grids; the titles, the titles and accounts; the
// accounts show the current account's amount as the total. The statements carry the numbers
// of the rows on screen.
TEST_F(Aceptacion, CascadaDeGrillas) {
  conexion_->EncoleFilas(kColOperaciones, {{"202601207601", "14/12/2026", "FENIX", "BFEN", "2", "6.2500", "0"}});
  p->CargueOperaciones();
  conexion_->EncoleFilas(kColTitulos, {{"000000760101", "5000.00", "15/03/2029", "000112", "CUSLI", "CUSLI", "001"}});
  p->CargueTitulos();
  conexion_->EncoleFilas({"cuenta", "monto"}, {{"000112", "5000.00"}});
  p->CargueCuentas();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kOperaciones, "exec marbo..sp_CUST_CargaTitulo_TID '202601207601'",
                                                "exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207601','000000760101','001'"}));
  EXPECT_EQ(Cuentas(), "000112=5000.00;");
  EXPECT_EQ(p->txtTotal->text(), "5,000.00");
  conexion_->EncoleFilas(kColTitulos, {});
  p->CargueTitulos();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 0);
  conexion_->EncoleFilas(kColOperaciones, {});
  p->CargueOperaciones();
  EXPECT_EQ(p->OPEGRID->CantidadFilas(), 0);
}

// Moving to another row, by keyboard as by mouse, paints it grey, gives the row left its colour
// back and empties the grids that hang on it, so no distribution stays under another title.
TEST_F(Aceptacion, CambioDeFilaPintaYVaciaLoQueDepende) {
  Cargue("1", "5000.00", {{"000112", "5000.00"}});
  const auto fondo = [](plataforma::Cuadricula* g, int f) {
    return g->Modelo().data(g->Modelo().index(f, 0), Qt::BackgroundRole);
  };
  p->TITCUPGRID->FijeFilaActual(1, 0);
  EXPECT_EQ(fondo(p->TITCUPGRID, 1).value<QColor>(), QColor(128, 128, 128));
  EXPECT_FALSE(fondo(p->TITCUPGRID, 0).isValid());
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 0);
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  p->OPEGRID->FijeFilaActual(1, 0);
  EXPECT_EQ(fondo(p->OPEGRID, 1).value<QColor>(), QColor(128, 128, 128));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
  mensajes_.Responda(plataforma::vbYes);
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|32|No existen titulos seleccionados para realizar "
                                              "proceso de aprobación, no se puede realizar ningun movimiento"});
  EXPECT_TRUE(Nuevos().empty());
}

// A typed account is zero-filled and looked up among the buyer's active accounts; a missing
// one is emptied. Only a macro-title's amounts take keys, and Enter on the last line's amount
// adds a line only when it has an account and an amount above 0.
TEST_F(Aceptacion, EdicionDeLaDistribucion) {
  Cargue("0", "5000.00", {{"000112", "5000.00"}});
  conexion_->EncoleFilas({"cuenta"}, {});
  Escriba(0, 0, "12");
  EXPECT_EQ(Nuevos(), std::vector<std::string>{CuentaActiva("000012")});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Sentoria|32|Cuenta digitada no existe o se encuentra inactiva"});
  EXPECT_EQ(Cuentas(), "=5000.00;");
  conexion_->EncoleFilas({"cuenta"}, {{"021010000002403"}});
  Escriba(0, 0, "240");
  EXPECT_EQ(Nuevos(), std::vector<std::string>{CuentaActiva("000240")});
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(Tecla(0, 1, '5'), 0);
  EXPECT_EQ(Tecla(0, 0, '5'), '5');
  EXPECT_EQ(Tecla(0, 1, 13), 0);
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 1);

  Cargue("1", "5000.00", {{"000112", "5000.00"}});
  EXPECT_EQ(Tecla(0, 1, '5'), '5');
  p->OBSERVGRID->FijeTexto(0, 1, "0");
  Tecla(0, 1, 13);
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 1);
  p->OBSERVGRID->FijeTexto(0, 1, "3000");
  Tecla(0, 1, 13);
  EXPECT_EQ(Cuentas(), "000112=3000;=0;");
  EXPECT_EQ(p->OBSERVGRID->FilaActual(), 1);
  EXPECT_EQ(p->OBSERVGRID->ColumnaActual(), 0);
  Tecla(0, 1, 13);  // not the last line
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 2);
}

// The running sum warns as soon as it passes the face value, sets the edited amount to 0 and
// shows what came before; within the face value the total is the sum.
TEST_F(Aceptacion, SumaEnCursoContraElValorFacial) {
  Cargue("1", "5000.00", {{"000112", "3000.00"}, {"000240", "0"}});
  Escriba(1, 1, "2000.00");
  EXPECT_EQ(p->txtTotal->text(), "5,000.00");
  EXPECT_TRUE(Cajas().empty());
  Escriba(1, 1, "2000.01");
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Sentoria|32|Suma de montos de Cuentas, es mayor a monto total del titulo"});
  EXPECT_EQ(p->txtTotal->text(), "3,000.00");
  EXPECT_EQ(Cuentas(), "000112=3000.00;000240=0;");
  EXPECT_TRUE(Nuevos().empty());
}

// "Borra línea" removes the current line and reloads the stored distribution when none is
// left; "Borra todo" reloads it.
TEST_F(Aceptacion, BorraLineaYBorraTodo) {
  Cargue("1", "5000.00", {{"000112", "3000.00"}, {"000240", "2000.00"}});
  const std::string recarga = "exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207601','000000760101','001'";
  p->OBSERVGRID->FijeFilaActual(1, 1);
  p->CmdBolin->click();
  EXPECT_EQ(Cuentas(), "000112=3000.00;");
  EXPECT_TRUE(Nuevos().empty());
  conexion_->EncoleFilas({"cuenta", "monto"}, {{"000112", "5000.00"}});
  p->CmdBolin->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{recarga});
  EXPECT_EQ(Cuentas(), "000112=5000.00;");
  conexion_->EncoleFilas({"cuenta", "monto"}, {{"000112", "5000.00"}});
  p->OBSERVGRID->FijeTexto(0, 0, "000240");
  p->CmdBotod->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{recarga});
  EXPECT_EQ(Cuentas(), "000112=5000.00;");
}

// The approval sends the operation and title on screen with the packed accounts; lines without
// an account are passed over; success resets and reloads.
TEST_F(Aceptacion, AprobacionCompleta) {
  Cargue("1", "5000.00", {{"000240", "3000"}, {"001039", "2000.00"}, {"", "7.00"}});
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"nem_cus"}, {});
  conexion_->EncoleFilas({"resultado", "motivo"}, {{"0", ""}});
  conexion_->EncoleFilas(kColOperaciones, {});
  p->CmdAceptar->click();
  EXPECT_EQ(Nuevos(),
            (std::vector<std::string>{
                " select nem_cus from marbo..CECUSTOD where nem_cus = 'CUSLI' and sub_cus = 'CUSLI' and pig_bol = 'S' "
                "and pig_dep = 'S'",
                " exec marbo..sp_CUST_AprobarEntrega_TID " + kComunes +
                    " @cod_cta  = '000', @cod_sub  = '112', @num_tit  = '000000760101', @conse  = '001', "
                    "@monto    = 000000000005000.00, @cuantos  = 002, @hilera1 = "
                    "'000240000000000003000.00001039000000000002000.00'," + kNulas,
                kOperaciones}));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "Aprobar entrega de titulos|324|Desea aprobar entrega para operacion 202601207601",
                         "QUADRIS SENTORIA S.A.|32| Proceso de Aprobacion de Entrega de Titulos terminado exitosamente",
                         "QUADRIS SENTORIA S.A.|32| No existen operaciones por confirmar para la entidad ALDEB"}));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
}

// Every refusal before the call sends nothing: no accounts, a "No" to the question, an account
// without amount, amounts a cent off, a pledged custody.
TEST_F(Aceptacion, AprobacionRehusadaAntesDeEnviar) {
  const std::string pregunta = "Aprobar entrega de titulos|324|Desea aprobar entrega para operacion 202601207601";
  const std::string diferencia =
      "VORTA|16| La suma del monto de las cuentas asignadas es diferente al monto del macrotitullo, favor verifique";
  const struct {
    Filas cuentas;
    int respuesta;
    bool pignorada;
    std::vector<std::string> cajas;
  } casos[] = {
      {{}, plataforma::vbYes, false,
       {"QUADRIS SENTORIA S.A.|32|No existe ninguna cuenta, se debe incluir al menos una, favor verifique"}},
      {{{"000112", "5000.00"}}, plataforma::vbNo, false, {pregunta}},
      {{{"000112", "5000.00"}, {"000240", "0"}}, plataforma::vbYes, false,
       {pregunta, "QUADRIS SENTORIA S.A.|48| No se ha especificado el monto favor verifique"}},
      {{{"000112", "4999.99"}}, plataforma::vbYes, false, {pregunta, diferencia}},
      {{{"000112", "2500.00"}, {"000240", "2500.01"}}, plataforma::vbYes, false, {pregunta, diferencia}},
      {{{"000112", "5000.00"}}, plataforma::vbYes, true,
       {pregunta, "VORTA|16| Con está Custodia no se permite hacer ningún movimiento"}},
  };
  for (const auto& k : casos) {
    Cargue("1", "5000.00", k.cuentas);
    mensajes_.Responda(k.respuesta);
    if (k.pignorada) conexion_->EncoleFilas({"nem_cus"}, {{"CUSLI"}});
    p->CmdAceptar->click();
    EXPECT_EQ(Cajas(), k.cajas);
    const auto lotes = Nuevos();
    EXPECT_EQ(lotes.size(), k.pignorada ? 1u : 0u);
  }
}

// More than fifty accounts: the capacity message, and nothing is sent.
TEST_F(Aceptacion, MasCuentasQueLasHileras) {
  Filas cuentas;
  for (int i = 0; i < 51; ++i) cuentas.push_back({QString::number(100 + i).rightJustified(6, '0').toStdString(), "1.00"});
  Cargue("1", "51.00", cuentas);
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"nem_cus"}, {});
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas().back(), "QUADRIS SENTORIA S.A.|32|Excedió máximo de hileras, valor del máximo es: 100");
  EXPECT_EQ(Nuevos().size(), 1u);  // the custody check only
}

// An account cell that is no number would break the fixed widths: nothing is sent.
TEST_F(Aceptacion, CuentaQueNoEsNumero) {
  Cargue("1", "5000.00", {{"00A112", "5000.00"}});
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"nem_cus"}, {});
  p->CmdAceptar->click();
  const auto cajas = Cajas();
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[1].rfind("QUADRIS SENTORIA S.A.|32|El valor \"00A112\"", 0), 0u) << cajas[1];
  EXPECT_EQ(Nuevos().size(), 1u);  // the custody check only
}

// The procedure's refusal keeps the screen; no answer row shows nothing.
TEST_F(Aceptacion, RespuestasDelProcedimiento) {
  for (bool conFila : {true, false}) {
    Cargue("0", "5000.00", {{"000112", "5000.00"}});
    mensajes_.Responda(plataforma::vbYes);
    conexion_->EncoleFilas({"nem_cus"}, {});
    if (conFila)
      conexion_->EncoleFilas({"resultado", "motivo"}, {{"1", "x"}});
    else
      conexion_->EncoleFilas({"resultado"}, {});
    p->CmdAceptar->click();
    const auto cajas = Cajas();
    EXPECT_EQ(cajas.size(), conFila ? 2u : 1u);
    if (conFila) {
      EXPECT_EQ(cajas[1], "QUADRIS SENTORIA S.A.|16| Se presentó un error en proceso de Aprobación de Entrega de Titulos");
    }
    EXPECT_EQ(Nuevos().size(), 2u);
    EXPECT_EQ(Cuentas(), "000112=5000.00;");
  }
}

// The rejection names the operation and its motive; without a motive nothing is sent.
TEST_F(Aceptacion, Rechazo) {
  Cargue("0", "5000.00", {{"000112", "5000.00"}});
  mensajes_.Responda(plataforma::vbYes);
  modales_.Guione("CEHLPDEVTID", [](QDialog&) { return 0; });
  p->CmdBorrar->click();
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "Rechazar entrega de titulos|292|Desea rechazar entrega para operación 202601207601",
                         "QUADRIS SENTORIA S.A.|16| Se presentó un error al seleccionar motivo de rechazo en proceso "
                         "de Rechazo de Entrega de Titulos"}));
  EXPECT_TRUE(Nuevos().empty());
  mensajes_.Responda(plataforma::vbYes);
  modales_.Guione("CEHLPDEVTID", [](QDialog&) {
    gMotivoAyuda = QStringLiteral("002");
    return 1;
  });
  conexion_->EncoleFilas({"resultado", "motivo"}, {{"0", ""}});
  conexion_->EncoleFilas(kColOperaciones, {});
  p->CmdBorrar->click();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{
                          " exec marbo..sp_CUST_RechazarEntrega_TID " + kComunes + " @motivo = '002'", kOperaciones}));
  EXPECT_EQ(Cajas()[1], "QUADRIS SENTORIA S.A.|32| Proceso de Rechazo de Entrega de Titulos terminado exitosamente");
}

// The account list opens on a double click on an account over the buyer's accounts; the
// chosen one goes into the line.
TEST_F(Aceptacion, ListaDeCuentas) {
  Cargue("1", "5000.00", {{"000112", "5000.00"}});
  QString sobre;
  modales_.Guione("CICDCUENTA", [&sobre](QDialog& d) {
    auto& l = static_cast<CICDCUENTA&>(d);
    sobre = l.pDepositante.Texto() + "/" + l.pSucursal.Texto();
    l.pCuenta.FijeTexto("000240");
    return 1;
  });
  p->Distribucion->DobleClic(0, 1);
  EXPECT_TRUE(sobre.isEmpty());
  p->Distribucion->DobleClic(0, 0);
  EXPECT_EQ(sobre, "ALDEB/ALDEB");
  EXPECT_EQ(Cuentas(), "000240=5000.00;");
  EXPECT_EQ(p->OBSERVGRID->ColumnaActual(), 1);
}

// The letter needs an operation listed and reads the operation's own rows.
TEST_F(Aceptacion, CartaDeLaOperacion) {
  p->GenereCarta(QStringLiteral("PANTALLA"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|Debe seleccionar operacion para la cual desea generar reporte"});
  Cargue("0", "5000.00", {{"000112", "5000.00"}});
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}});
  conexion_->EncoleFilas({"x"}, {});
  p->cmdVisualizar->click();
  const auto lotes = Nuevos();
  ASSERT_FALSE(lotes.empty());
  EXPECT_EQ(lotes.back(), "execute marbo..sp_Entregas_TID '202601207601'");
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16|No existen titulos pendientes de Entrega, favor verifique"});
}

// The letter of an issuer's delivery is always by depositant, always of the secondary market,
// and printing it marks nothing.
TEST_F(Aceptacion, CartaPorDepositanteSecundarioYSinMarcas) {
  pruebas::ImpresoraGuionada impresora;
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  gDescriptorLiquidacion = QStringLiteral("DOREZ");
  Cargue("0", "5000.00", {{"000112", "5000.00"}});
  std::vector<std::string> fila(32);
  const std::pair<int, const char*> valores[] = {
      {1, "FENIX"}, {2, "BFEN"}, {3, "6.2500"}, {4, "15/03/2029"}, {5, "202601207601"}, {6, "000000760101"},
      {7, "000000000000"}, {8, "000000000000"}, {9, "5000.00"}, {12, "BOREA"}, {13, "BOREA"}, {14, "02"},
      {15, "02"}, {17, "4"}, {18, "COMPAÑIA FENIX S.A."}, {21, "CUSLI"}, {23, "T"}, {25, "P"}, {26, "DOREZ"},
      {27, "0"}, {28, "2"}, {30, "15/11/2026"}, {31, "15/01/2026"}, {32, "000112"}};
  for (const auto& [columna, valor] : valores) fila[columna - 1] = valor;
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}});
  conexion_->EncoleFilas(std::vector<std::string>(32, "c"), {fila});
  p->cmdImpresora->click();
  EXPECT_EQ(Nuevos().back(), "execute marbo..sp_Entregas_TID '202601207601'");
  ASSERT_GT(impresora.lineas.size(), 6);
  EXPECT_TRUE(impresora.lineas[2].contains("Depositante : COMPAÑIA FENIX S.A., Sucursal : BOREA"))
      << impresora.lineas[2].toStdString();
  EXPECT_TRUE(impresora.lineas[5].startsWith("Mercado Secundario"));
  EXPECT_TRUE(impresora.terminado);
  EXPECT_TRUE(Nuevos().empty());
  EXPECT_TRUE(Cajas().empty());
}

// The issuer and instrument filters carry labels, each beside its box.
TEST_F(Aceptacion, FiltrosRotulados) {
  pruebas::Disponga(*p);
  const std::pair<QLineEdit*, const char*> filtros[] = {{p->txtEmisor_hlp, "Emisor"}, {p->txtNemIns_hlp, "Instrumento"}};
  for (const auto& [caja, texto] : filtros) {
    const QLabel* rotulo = pruebas::Rotulo(*p, caja);
    ASSERT_NE(rotulo, nullptr) << texto;
    EXPECT_EQ(rotulo->text(), texto);
    EXPECT_TRUE(pruebas::AlLado(rotulo, caja)) << texto;
  }
}

}  // namespace ceaprent_test_cpp
