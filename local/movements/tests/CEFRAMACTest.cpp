// The macro-title split on the scripted connection: access, the operation read by number and
// date, the title pages, the choice of the title, the checks before the split and the split's
// statement and answers.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "local/movements/CEFRAMAC.h"
#include "local/movements/GrillaDistribucion.h"
#include "local/movements/PaginadorOperacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "local/movements/tests/EntornoMovimientos.h"

namespace ceframac_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kDeposito = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";
const std::string kFechas = "exec marbo..sp_CUST_maccert_fecha '000000000123','KTL','KTL'";
const std::string kExtraccion =
    " exec marbo..sp_CUST_extrae_oper_fraccionar  @usuario = 'OPERADOR', @num_ope = '000000000123', "
    "@fec_ope = '20261201', @central = 'KTL', @depositante = 'DEPAL', @sucursal = 'DEPAL'";

std::string Detalle(const std::string& paginado) {
  return " exec marbo..sp_CUST_datos_de_la_operac_pr  @forma = 'CEFRAMAC', @usuario = 'OPERADOR', @central = 'KTL', "
         "@num_ope = '000000000123', @fec_ope = '20261201', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL'," + paginado +
         " @maxregistros  = 101";
}
const std::string kPrimera = Detalle(" @condicion = null, @direccion = null,");

std::vector<std::string> Columnas(int n) {
  std::vector<std::string> c;
  for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

// `n` title rows from title `desde`; the row `bloqueada` (from 0) blocked for everybody, the
// next one for participants only.
Filas Titulos(int desde, int n, int bloqueada = -1) {
  Filas f;
  for (int i = 0; i < n; ++i) {
    const std::string tit = QString::number(desde + i).rightJustified(12, '0').toStdString();
    f.push_back({tit, "000000000000", "000000000000", "001", "1000.00", "", "15/03/2029", "000", "187", "QVD", "QVD",
                 "", i == bloqueada || i == bloqueada + 1 ? "S" : "N", i == bloqueada ? "S" : "N", "", "", "01/12/2026", "", "", "00000000000007D1"});
  }
  return f;
}

class Fraccionamiento : public EntornoMovimientos {
 protected:
  void SetUp() override {
    EntornoMovimientos::SetUp();
    gLineaComandos = QString::fromLatin1(kBolsa);
    p = std::make_unique<CEFRAMAC>();
    ASSERT_TRUE(p->Form_Activate());
  }
  void TearDown() override {
    p.reset();
    EntornoMovimientos::TearDown();
  }
  void EncoleOperacion(const char* error, const char* codigo, const char* macro, const char* individual = "0") {
    conexion_->EncoleFilas(Columnas(23), {{error, codigo, "000000000123", "FENIX", "BFEN", "", "6.25", "98.5000", "2",
                                           "DEPAL", "DEPAL", "", "", "", "", "02", "N", "N", "S", "", "",
                                           individual, macro}});
  }
  // Number and date read, the first page of `n` titles shown.
  void Lea(int n, int bloqueada = -1) {
    p->txtope_at->setText("123");
    conexion_->EncoleFilas({"fecha", "dep", "suc"}, {{"01/12/2026", "DEPAL", "DEPAL"}});
    p->SalgaNumero();
    EncoleOperacion("0", "0", "1");
    conexion_->EncoleFilas(Columnas(20), Titulos(761001, n, bloqueada));
    p->SalgaFecha();
    Nuevos();
    Cajas();
  }
  void Marque(int fila, bool marcada = true) {
    auto& m = p->TITCUPGRID->Modelo();
    m.setData(m.index(fila, 0), marcada ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  std::string Cuentas() const {
    std::string r;
    for (int f = 0; f < p->OBSERVGRID->CantidadFilas(); ++f)
      r += p->OBSERVGRID->Texto(f, 0).toStdString() + "=" + p->OBSERVGRID->Texto(f, 1).toStdString() + ";";
    return r;
  }

  std::unique_ptr<CEFRAMAC> p;
};

// A participant whose schedule refuses, or a company that is neither participant nor the
// exchange, never sees the screen; a participant works on its own company and branch.
TEST_F(Fraccionamiento, AccesoEnCadaActivacion) {
  EXPECT_TRUE(p->pandepositante->text().isEmpty());
  EXPECT_TRUE(Nuevos().empty());
  const struct {
    const char* linea;
    std::vector<std::string> horario;  // the schedule's answer; empty: no row
    bool abierta;
  } casos[] = {
      {kDeposito, {"0"}, true},
      {kDeposito, {}, false},
      {"-uEMISOR -tFENIX -eFENIX -iEMISO", {"0"}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    gLineaComandos = QString::fromLatin1(k.linea);
    CEFRAMAC otra;
    if (k.horario.empty())
      conexion_->EncoleFilas({"r"}, {});
    else
      conexion_->EncoleFilas({"r"}, {k.horario});
    otra.show();
    EXPECT_EQ(otra.isVisible(), k.abierta);
    EXPECT_EQ(otra.pandepositante->text(), k.abierta ? "DEPAL" : "");
    const auto lotes = Nuevos();
    ASSERT_FALSE(lotes.empty());
    EXPECT_EQ(lotes[0].substr(0, 48), "exec marbo..sp_CUST_horario_app @proceso='CEFRAM");
  }
}

// The number is zero-filled when left; its dates fill the list and, for the exchange, the
// holder; a number without dates is told and emptied.
TEST_F(Fraccionamiento, NumeroYFechas) {
  p->txtope_at->setText("123");
  conexion_->EncoleFilas({"fecha", "dep", "suc"}, {{"01/12/2026 00:00", "DEPAL", "DEPAL"}, {"02/12/2026", "DEPAL", "DEPAL"}});
  p->SalgaNumero();
  EXPECT_EQ(p->txtope_at->text(), "000000000123");
  EXPECT_EQ(Nuevos(), std::vector<std::string>{kFechas});
  ASSERT_EQ(p->cboFec_Ope->count(), 2);
  EXPECT_EQ(p->cboFec_Ope->currentText(), "01/12/2026");
  EXPECT_EQ(p->pandepositante->text(), "DEPAL");
  p->txtope_at->setText("123");
  conexion_->EncoleFilas({"fecha", "dep", "suc"}, {});
  p->SalgaNumero();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|48|No existe Número de Operación : 000000000123"});
  EXPECT_EQ(mensajes_.Beeps(), 0);
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(p->cboFec_Ope->count(), 0);
}

// The operation read with its date: a macro-title shows issuer, instrument, price and currency
// and loads its first page; one that is not is refused; a refusal code shows its message.
TEST_F(Fraccionamiento, OperacionLeida) {
  Lea(3);
  EXPECT_EQ(p->pnlemisor->text(), "FENIX");
  EXPECT_EQ(p->pnlprecio->text(), "98.5");
  EXPECT_FALSE(p->imgcolones->isVisibleTo(p.get()));
  EXPECT_TRUE(p->imgdolares->isVisibleTo(p.get()));
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 3);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CEFRAMAC::kCuenta), "000187");
  EXPECT_TRUE(p->Pagedown->isHidden());

  p->txtope_at->setText("123");
  conexion_->EncoleFilas({"fecha", "dep", "suc"}, {{"01/12/2026", "DEPAL", "DEPAL"}});
  p->SalgaNumero();
  Nuevos();
  EncoleOperacion("0", "0", "0");
  p->SalgaFecha();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{kExtraccion});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|32| El número de operación digitado no corresponde "
                                              "a un Macrotítulo, favor verifique"});
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(p->cboFec_Ope->count(), 0);
}

TEST_F(Fraccionamiento, MensajesDeLosCodigos) {
  p->txtope_at->setText("000000000123");
  const struct {
    const char* codigo;
    std::string caja;
  } casos[] = {
      {"100", "QUADRIS SENTORIA S.A.|32|No existe horario establecido para el proceso y depositante"},
      {"101", "QUADRIS SENTORIA S.A.|32|Horario ha finalizado, no se puede realizar movimiento"},
      {"102", "VORTA|0|Error en el procedimiento almacenado, sp_CUST_fraccionar_macros"},
      {"103", "QUADRIS SENTORIA S.A.|32|La operación 000000000123 se encuentra en trámite como un puesto vendedor por "
              "lo que no se permite que se realize el fraccionamiento hasta que termine ese trámite"},
      {"211", "QUADRIS SENTORIA S.A.|32|La Fecha de la Operación es mayor a la fecha permitida para realizar el "
              "fraccionamiento "},
      {"999", "QUADRIS SENTORIA S.A.|32|Error desconocido "},
  };
  for (const auto& k : casos) {
    p->MuestreErrorFraccionamiento(QString::fromLatin1(k.codigo));
    EXPECT_EQ(Cajas(), std::vector<std::string>{k.caja});
  }
  EXPECT_EQ(mensajes_.Beeps(), 0);
}

// Pages of 100 asked with one more: a page of exactly 100 shows no page button; with a
// further row "Abajo" asks after the last title, "Arriba" from the first title of the page
// returned to; the row of buttons closes up over a hidden one.
TEST_F(Fraccionamiento, Paginas) {
  Lea(100);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{});
  EXPECT_TRUE(p->Pagedown->isHidden());
  EXPECT_EQ(p->CmdAceptar->x(), 0);

  conexion_->EncoleFilas(Columnas(20), Titulos(761001, 101));
  p->CmdRefrescar->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{kPrimera});
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_FALSE(p->Pagedown->isHidden());
  EXPECT_TRUE(p->Pageup->isHidden());
  EXPECT_EQ(p->Pagedown->x(), 0);
  // The next button follows the first, as wide as its caption needs (at least one step).
  EXPECT_EQ(p->CmdAceptar->x(), std::max(40, p->Pagedown->width()));

  Marque(5);
  conexion_->EncoleFilas(Columnas(20), Titulos(761101, 5));
  p->Pagedown->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{
                          Detalle(" @condicion = '000000761100', @direccion = 2,")});
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 5);
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 0);
  EXPECT_TRUE(p->Pagedown->isHidden());
  EXPECT_FALSE(p->Pageup->isHidden());
  EXPECT_EQ(p->Pageup->x(), 0);

  conexion_->EncoleFilas(Columnas(20), Titulos(761001, 101));
  p->Pageup->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{
                          Detalle(" @condicion = '000000761001', @direccion = 1,")});
  EXPECT_TRUE(p->Pageup->isHidden());
  EXPECT_FALSE(p->Pagedown->isHidden());
}

// A first page without rows is told, under individualisation with its own text and call.
TEST_F(Fraccionamiento, DetalleVacio) {
  p->txtope_at->setText("123");
  conexion_->EncoleFilas({"fecha", "dep", "suc"}, {{"01/12/2026", "DEPAL", "DEPAL"}});
  p->SalgaNumero();
  EncoleOperacion("0", "0", "1", "1");
  conexion_->EncoleFilas(Columnas(20), {});
  Nuevos();
  p->SalgaFecha();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1].substr(0, 40), " exec sp_CUST_dato_operacion_individ  @f");
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|La Operación 000000000123, se encuentra en trámite de "
                         "Individualización de Macrotítulo, por lo que se deberá esperar hasta que finalice éste para "
                         "iniciar otro "});
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
}

// Ticking a free title adds an empty account line, unticking another; ticking a blocked one
// clears every tick and adds none. The exchange reads its own block, not the participants'.
TEST_F(Fraccionamiento, EleccionDelTitulo) {
  Lea(4, 1);
  Marque(0);
  Marque(0, false);
  EXPECT_EQ(Cuentas(), "=0;=0;");
  Marque(2);
  Marque(1);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|32|Titulo en custodia de garantía o trámite, por "
                                              "lo que no se permite llevar a cabo movimiento, favor verifique"});
  for (int f = 0; f < 4; ++f) EXPECT_EQ(p->TITCUPGRID->Texto(f, 0), "0");
  EXPECT_EQ(p->OBSERVGRID->CantidadFilas(), 3);
  p->CmdBotod->click();
  EXPECT_EQ(Cuentas(), "=0;");
  p->CmdBolin->click();
  EXPECT_EQ(Cuentas(), "=0;");
}

// The checks before the split, in order, each stopping with its box and sending nothing.
TEST_F(Fraccionamiento, ComprobacionesAntesDelFraccionamiento) {
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|32|Por favor, digite número de operación"});
  Lea(2);
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|Por favor, marque un único título para fraccionar, favor verifique"});
  Marque(0);
  Marque(1);
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|Por favor, marque un único título para fraccionar, favor verifique"});
  Marque(1, false);
  p->OBSERVGRID->Limpie();
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|No existe ninguna cuenta, se debe incluir al menos una, favor verifique"});
  p->OBSERVGRID->AgregueFila({"000187", "600.00"});
  p->OBSERVGRID->AgregueFila({"000267", "0"});
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|48| No se ha especificado el monto favor verifique"});
  p->OBSERVGRID->FijeTexto(1, 1, "399.99");
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16| El monto de las diferentes cuentas de los clientes es diferente "
                                              "al monto del macrotitullo, favor verifique"});
  p->OBSERVGRID->FijeTexto(1, 1, "400.00");
  conexion_->EncoleFilas({"nem_cus"}, {{"QVD"}});
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16| Con está Custodia no se permite hacer ningún movimiento"});
  EXPECT_EQ(Nuevos(), std::vector<std::string>{" select nem_cus from marbo..CECUSTOD where nem_cus = 'QVD' and sub_cus = "
                                               "'QVD' and pig_bol = 'S' and pig_dep = 'S'"});
}

// The split of the ticked title with its row version; no answer row changes nothing; a
// refusal and a success empty the number.
TEST_F(Fraccionamiento, Fraccione) {
  Lea(3);
  Marque(1);
  p->OBSERVGRID->FijeTexto(0, 0, "000187");
  p->OBSERVGRID->FijeTexto(0, 1, "600");
  p->OBSERVGRID->AgregueFila({"000267", "400.00"});
  conexion_->EncoleFilas({"nem_cus"}, {});
  conexion_->EncoleFilas({"error", "codigo"}, {});
  p->CmdAceptar->click();
  const std::string llamada =
      " exec marbo..sp_CUST_fraccionar_macros  @forma    = 'CEFRAMAC', @usuario = 'OPERADOR', @sistema  = 'VORTA', "
      "@empresa  = 'KTL', @num_ope = '000000000123', @fec_ope = '20261201', @nem_emi  = 'FENIX', @nem_ins  = 'BFEN', "
      "@central = 'KTL', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @num_tit  = '000000761002', @cod_cta  = '000', "
      "@cod_sub  = '187', @conse  = '001', @monto    = 000000000001000.00, @timestamp = 0x00000000000007D1, "
      "@cuantos  = 002, @hilera1 = '000187000000000000600.00000267000000000000400.00', @hilera2 = null, "
      "@hilera3 = null, @hilera4 = null, @hilera5 = null";
  EXPECT_EQ(Nuevos().back(), llamada);
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32| Ha ocurrido un error en el proceso de Fraccionamiento de macrotítulos"});
  EXPECT_EQ(p->txtope_at->text(), "000000000123");
  conexion_->EncoleFilas({"nem_cus"}, {});
  conexion_->EncoleFilas({"error", "codigo"}, {{"1", "101"}});
  p->CmdAceptar->click();
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "QUADRIS SENTORIA S.A.|32|Horario ha finalizado, no se puede realizar movimiento"});
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
}

}  // namespace ceframac_test_cpp
