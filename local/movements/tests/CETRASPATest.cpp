// The transfer order on the scripted connection: opening and activation, the operation and its
// pages with the marks carried, the target checks, the marking and the transfer, and every
// return code's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EntornoOrdenes.h"
#include "local/movements/CETRASPA.h"
#include "platform/ui/TamanoVentana.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"

namespace cetraspa_test_cpp {

using pruebas::kBolsa;
using pruebas::kCorredor;
using pruebas::Entrada;
using pruebas::Hileras;
using pruebas::Llave;
using Textos = std::vector<std::string>;

const std::string kFechaHora = "exec marbo..sp_CUST_fecha_hora 112";
const std::string kMotivos = "exec custodia..sp_ExtraeMotivosTraspasos ";
const std::string kHorario = "exec marbo..sp_CUST_horario_app @proceso='CETRASPA', @nem_dep='ALDEB', @nem_suc='ALDEB'";
const std::string kPerfil = "select nemo_per from seguridad..SEUSSIPE where cod_usu = 'CORREDOR' and nemo_sis = 'VORTA'";
const std::string kFechas = "marbo..sp_CUST_maccert_fecha '000000007701','ALDEB','ALDEB'";
const std::string kVerifica =
    " exec marbo..sp_CUST_verifica_operacion @usuario = 'CORREDOR', @num_ope = '000000007701', @fec_ope = '20260115', "
    "@central = null, @depositante = 'ALDEB', @sucursal = 'ALDEB', @tip_mov = 'TRA'";
const std::string kPagina =
    " exec marbo..sp_CUST_trc_obtiene_operacion @forma = 'CETRASPA', @usuario = 'CORREDOR', @num_ope = "
    "'000000007701', @fec_ope = '20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', ";
const QString kGarantia = QStringLiteral("Custodia de Garantía|Está seguro de realizar este traspaso para una operación con "
                              "Custodia de Garantía.");

std::string PrimeraPagina() {
  return kPagina + "@condicion = null, @direccion = null," + pruebas::Hileras("") +
         ", @primero = null, @ultimo = null, @cuantos = null, @maxregistros = 101, @empresa = 'KTL'";
}

class PantallaTraspaso : public pruebas::EntornoOrdenes {
 protected:
  CETRASPA* AbraTraspaso(const char* linea = kCorredor, bool conMotivos = true) {
    EncoleVacio();
    if (conMotivos)
      conexion_->EncoleFilas({"c", "d"}, {{"01", "CAMBIO DE CUSTODIO"}, {"107", "PIGNORACION DE CLIENTES"}});
    return Abra<CETRASPA>(linea);
  }
  // Opened, activated and the operation's first page shown with `filas` holdings.
  CETRASPA* Activada() {
    CETRASPA* p = AbraTraspaso();
    EncoleValor("0");
    EncoleValor("CORRE");
    p->Form_Activate();
    return p;
  }
  CETRASPA* Verificada(int filas = 3, const char* c18 = "S") {
    std::vector<Tenencia> t;
    for (int i = 1; i <= filas; ++i) t.push_back({i});
    return Verificada(t, c18);
  }
  CETRASPA* Verificada(const std::vector<Tenencia>& filas, const char* c18 = "S") {
    CETRASPA* p = Activada();
    EncoleFechas();
    EncoleVerificada("0", c18);
    EncolePagina(filas);
    Digite(p->txtope_at, p->cboFec_Ope, "7701");
    return p;
  }
  // To the custody PIGNO/PIGNO, row 0 marked, the marking accepted: what the transfer answers.
  void TraspaseACustodia(CETRASPA* p, std::vector<std::string> respuesta) {
    p->optcustodias->click();
    EncoleValor("PIGNO");
    p->txtnem_cus->setText("PIGNO");
    Salga(p->txtnem_cus);
    EncoleValor("PIGNO");
    Salga(p->txtsub_cus);
    Marque(*p->TITCUPGRID, 0);
    EncoleVacio();
    conexion_->EncoleFilas({"a", "b", "c"}, {std::move(respuesta)});
    p->EjecuteTraspaso(false);
  }
  static std::string Traspaso(const char* proc, const std::string& destino) {
    return std::string(" exec marbo..") + proc +
           " @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', @empresa = 'ALDEB', @nem_dep = 'ALDEB', "
           "@nem_suc = 'ALDEB', @num_ope = '000000007701', @fec_ope = '20260115', " +
           destino + ", @num_ope_bol = null, @fec_ope_bol = null";
  }
  static std::string Marca(const std::string& entradas, const char* cuantos, int ultimo = 3) {
    return " exec marbo..sp_CUST_marca @usuario = 'CORREDOR', @num_ope = '000000007701', @fec_ope = '20260115'," +
           Hileras(entradas) + ", @primero = '" + Llave(1) + "', @ultimo = '" + Llave(ultimo) + "', @cuantos = '" +
           cuantos + "', @fec_int = null";
  }
};

// Load reads the server's time and the motives; the first activation checks schedule and
// caller, every one the profile; each refusal closes the screen.
TEST_F(PantallaTraspaso, AperturaYActivaciones) {
  const struct {
    const char* linea;
    bool motivos;
    std::vector<std::vector<std::string>> respuestas;  // after the motives
    Textos lotes;
    std::vector<QString> cajas;
    bool abierta;
  } casos[] = {
      {kCorredor, true, {{"0"}, {"CORRE"}}, {kFechaHora, kMotivos, kHorario, kPerfil}, {}, true},
      {kCorredor, true, {{"2"}}, {kFechaHora, kMotivos, kHorario}, {"Ramik|Proceso  fuera de horario."}, false},
      {kBolsa, true, {{}}, {kFechaHora, kMotivos,
                            "select nemo_per from seguridad..SEUSSIPE where cod_usu = 'OPERADOR' and nemo_sis = 'VORTA'"},
       {"VORTA| Problemas obteniendo el perfil del usuario, favor verifique"}, false},
      {"-uEMISOR -tFENIX -eFENIX -iEMISO", true, {{"0"}},
       {kFechaHora, kMotivos, "exec marbo..sp_CUST_horario_app @proceso='CETRASPA', @nem_dep='FENIX', @nem_suc='FENIX'"},
       {"VORTA|Problemas obteniendo parámetro nemotécnico depositante"}, false},
      {kCorredor, false, {}, {kFechaHora, kMotivos}, {"KTL|No existen motivos de traspasos directos"}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    const std::size_t lotes = Posicion(), cajas = mensajes_.Cajas().size();
    CETRASPA* p = AbraTraspaso(k.linea, k.motivos);
    p->show();
    for (const auto& r : k.respuestas) r.empty() ? EncoleVacio() : EncoleValor(r[0]);
    if (k.motivos) p->Form_Activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(Desde(lotes), k.lotes);
    const auto todas = Cajas();
    EXPECT_EQ(std::vector<QString>(todas.begin() + static_cast<long>(cajas), todas.end()), k.cajas);
    EXPECT_EQ(p->isVisible(), k.abierta);
    if (!k.abierta) continue;
    EXPECT_EQ(p->cmbMotivo->itemText(2), "107 - PIGNORACION DE CLIENTES");
    EXPECT_EQ(p->pandepositante->text(), "ALDEB");
    EncoleValor("CORRE");
    const std::size_t segunda = Posicion();
    p->Form_Activate();
    EXPECT_EQ(Desde(segunda), Textos{kPerfil});
  }
}

// The operation shown: dates without "exec", verification, first page with every paging
// argument null, the kind set to accounts; a reload or a new number leaves paging.
TEST_F(PantallaTraspaso, OperacionVerificadaYPrimeraPagina) {
  CETRASPA* p = Activada();
  EncoleFechas();
  EncoleVerificada();
  EncolePagina(101);
  const std::size_t m = Posicion();
  Digite(p->txtope_at, p->cboFec_Ope, "7701");
  EXPECT_EQ(Desde(m), (Textos{kFechas, kVerifica, PrimeraPagina()}));
  EXPECT_EQ(p->pnlemisor->text(), "MHAC");
  EXPECT_EQ(p->pnltasa->text(), "8.500");
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 1), "7700001");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 12), "1,186");
  EXPECT_EQ(p->TipoTraspaso(), CETRASPA::Tipo::Cuentas);
  EXPECT_FALSE(p->Pagedown->isHidden());
  EXPECT_TRUE(p->Pageup->isHidden());
  EXPECT_FALSE(p->frmtipotraspaso->isHidden());
  EncolePagina(3);
  p->CmdRefrescar->click();
  EXPECT_EQ(Lotes().back(), PrimeraPagina());
  EXPECT_TRUE(p->Pagedown->isHidden());
  p->txtope_at->clear();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 0);
  EXPECT_TRUE(p->frmtipotraspaso->isHidden());
  EXPECT_EQ(p->TipoTraspaso(), CETRASPA::Tipo::Ninguno);
  p->CmdRefrescar->click();
  EXPECT_EQ(UltimaCaja(), "Por favor, digite número de operación");
}

// Down carries page 1's marks and keys after its last key; up asks from page 1's first key
// and carries page 2's (none marked).
TEST_F(PantallaTraspaso, PaginasLlevanLasMarcasDeLaPaginaDejada) {
  CETRASPA* p = Verificada(101);
  Marque(*p->TITCUPGRID, 0);
  Marque(*p->TITCUPGRID, 1);
  EncolePagina(50, 101);
  p->Pagedown->click();
  EXPECT_EQ(Lotes().back(), kPagina + "@condicion = '" + Llave(100) + "', @direccion = 2," +
                                Hileras(Entrada(1) + Entrada(2)) + ", @primero = '" + Llave(1) + "', @ultimo = '" +
                                Llave(100) + "', @cuantos = '002', @maxregistros = 101, @empresa = 'KTL'");
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 50);
  EXPECT_TRUE(p->Pagedown->isHidden());
  EXPECT_FALSE(p->Pageup->isHidden());
  EncolePagina({{1, "X"}, {2, "X"}, {3}});
  p->Pageup->click();
  EXPECT_EQ(Lotes().back(), kPagina + "@condicion = '" + Llave(1) + "', @direccion = 1," + Hileras("") +
                                ", @primero = '" + Llave(101) + "', @ultimo = '" + Llave(150) +
                                "', @cuantos = '000', @maxregistros = 101, @empresa = 'KTL'");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "1");
  EXPECT_EQ(p->TITCUPGRID->Texto(2, 0), "0");
  EXPECT_TRUE(p->Pageup->isHidden());
}

// Exactly a page: no page buttons, and its keys still bound the marking.
TEST_F(PantallaTraspaso, PaginaExactaSinBotonesConSusLlaves) {
  CETRASPA* p = Verificada(100);
  EXPECT_TRUE(p->Pagedown->isHidden());
  EXPECT_TRUE(p->Pageup->isHidden());
  p->txtcod_cta->setText("112");
  EncoleValor("112");
  Salga(p->txtcod_cta);
  p->cmbMotivo->setCurrentIndex(1);
  Marque(*p->TITCUPGRID, 4);
  EncoleVacio();
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  const std::size_t m = Posicion();
  p->EjecuteTraspaso(false);
  EXPECT_EQ(Desde(m), (Textos{Marca(Entrada(5), "001", 100),
                              Traspaso("sp_CUST_traspaso_cta_cus",
                                       "@cod_cta = '000', @cod_sub = '112', @nem_cus = null, @sub_cus = null") +
                                  ", @IdMotivo = 01"}));
  EXPECT_EQ(p->txtope_at->text(), "");
  // The window says what moved.
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "Traspaso realizado: 1 título(s) de la operación 000000007701");
}

// The account, custody and sub-custody checks, each with its statement and its box.
TEST_F(PantallaTraspaso, ChequeosDelDestino) {
  const std::string cuenta = "select cod_sub from marbo..CECUENTA where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and "
                             "cod_cta = '000' and cod_sub = '771'";
  const std::string pigno = "select sub_cus from marbo..CECUSTOD where nem_cus = 'PIGNO' and sub_cus = 'PIGNO'";
  const struct {
    const char* linea;
    const char* caja;  // "cta", "cus", "sub"
    const char* texto;
    std::vector<std::vector<std::string>> respuestas;
    Textos lotes;
    const char* mensaje;
    const char* queda;
    const char* sub;
  } casos[] = {
      {kCorredor, "cta", "771", {{"771"}}, {cuenta}, "", "000771", ""},
      {kCorredor, "cta", "771", {}, {cuenta}, "No existe cuenta del depositante", "", ""},
      {kCorredor, "cus", "QVD", {}, {}, "No existe custodia", "", ""},
      {kCorredor, "cus", "PIGNO", {{"PIGNO"}}, {pigno}, "", "PIGNO", "PIGNO"},
      {kCorredor, "cus", "PIGNO", {}, {pigno}, "No existe custodia", "", ""},
      {kCorredor, "sub", "GARBO", {}, {"select sub_cus from marbo..CECUSTOD where nem_cus = 'QVD' and sub_cus = 'GARBO'"},
       "No existe sub-custodia", "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.caja) + " " + k.texto);
    CETRASPA* p = Verificada();
    p->optcustodias->click();
    QLineEdit* caja = std::string(k.caja) == "cta" ? p->txtcod_cta : std::string(k.caja) == "cus" ? p->txtnem_cus : p->txtsub_cus;
    if (caja == p->txtsub_cus) p->txtnem_cus->setText("QVD");
    caja->setText(QString::fromLatin1(k.texto));
    for (const auto& r : k.respuestas) EncoleValor(r[0]);
    const std::size_t m = Posicion(), cajas = mensajes_.Cajas().size();
    const int beeps = mensajes_.Beeps();
    Salga(caja);
    EXPECT_EQ(Desde(m), k.lotes);
    EXPECT_EQ(mensajes_.Cajas().size() > cajas ? UltimaCaja() : QString(), QString::fromUtf8(k.mensaje));
    EXPECT_EQ(mensajes_.Beeps() - beeps, *k.mensaje ? 1 : 0);
    EXPECT_EQ(caja->text(), QString::fromLatin1(k.queda));
    if (caja == p->txtnem_cus) {
      EXPECT_EQ(p->txtsub_cus->text(), QString::fromLatin1(k.sub));
    }
  }
}

// The whole motive code goes, bare: also one of three digits.
TEST_F(PantallaTraspaso, MotivoEnteroYSinComillas) {
  CETRASPA* p = Verificada();
  p->txtcod_cta->setText("000771");
  EncoleValor("771");
  Salga(p->txtcod_cta);
  p->cmbMotivo->setCurrentIndex(2);
  Marque(*p->TITCUPGRID, 0);
  EncoleVacio();
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  p->EjecuteTraspaso(false);
  EXPECT_EQ(Lotes().back(), Traspaso("sp_CUST_traspaso_cta_cus",
                                     "@cod_cta = '000', @cod_sub = '771', @nem_cus = null, @sub_cus = null") +
                                ", @IdMotivo = 107");
}

// What stops a transfer before anything is sent, and a refused marking that leaves the screen.
TEST_F(PantallaTraspaso, TraspasoDetenidoAntesDeEnviar) {
  const struct {
    const char* nombre;
    std::function<void(CETRASPA*)> prepare;
    std::vector<std::vector<std::string>> respuestas;
    std::size_t lotes;
    QString caja;
    int estilo;
  } casos[] = {
      {"sin cuenta", [](CETRASPA*) {}, {}, 0,
       "VORTA|Debe seleccionar primero el tipo de cuenta y subcuenta y después escoger los títulos a traspasar ",
       plataforma::vbQuestion},
      {"sin motivo", [](CETRASPA* p) { p->txtcod_cta->setText("000112"); }, {}, 0,
       "VORTA|Debe seleccionar el motivo del traspaso", plataforma::vbCritical},
      {"sin marcas", [](CETRASPA* p) { p->txtcod_cta->setText("000112"), p->cmbMotivo->setCurrentIndex(1); }, {}, 0,
       "VORTA|Debe marcar títulos que desea traspasar", plataforma::vbQuestion},
      {"marca rechazada",
       [](CETRASPA* p) {
         p->txtcod_cta->setText("000112"), p->cmbMotivo->setCurrentIndex(1);
         Marque(*p->TITCUPGRID, 0);
       },
       {{"115"}}, 1, "QUADRIS SENTORIA S.A.|No se han marcado registros para la operación de compra",
       plataforma::vbQuestion},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    CETRASPA* p = Verificada();
    k.prepare(p);
    for (const auto& r : k.respuestas) EncoleValor(r[0]);
    const std::size_t m = Posicion();
    p->EjecuteTraspaso(false);
    EXPECT_EQ(Desde(m).size(), k.lotes);
    EXPECT_EQ(Cajas().back(), k.caja);
    EXPECT_EQ(mensajes_.Cajas().back().Icono(), k.estilo);
    EXPECT_EQ(p->txtope_at->text(), "000000007701");
  }
}

// A number typed but not verified has no kind: nothing is marked for a transfer that would
// never be sent; the user is sent to the operation's dates.
TEST_F(PantallaTraspaso, SinTipoNadaSeMarca) {
  CETRASPA* p = Activada();
  p->txtope_at->setText("000000007701");
  EncoleFechas();
  const std::size_t m = Posicion();
  p->EjecuteTraspaso(false);
  EXPECT_EQ(Desde(m), Textos{"marbo..sp_CUST_maccert_fecha '000000007701','ALDEB','ALDEB'"});
  EXPECT_EQ(Cajas().back(), "VORTA|Debe escoger la fecha de operación de la lista, favor verifique");
  EXPECT_EQ(p->TipoTraspaso(), CETRASPA::Tipo::Ninguno);
}

// Typing in the date list clears the screen (its first key goes with the clearing) and what was
// typed is never sent: leaving the list, a transfer or a reload without the operation verified
// on a listed date tells the user, loads the dates again and puts the cursor in the list; a
// blank number is told with the cursor on it.
TEST_F(PantallaTraspaso, FechaDigitadaNuncaSeEnvia) {
  using C = CasoFecha<CETRASPA>;
  RevisePorFechaDigitada<CETRASPA>(
      [this] {
        CETRASPA* p = Verificada();
        p->txtcod_cta->setText("000112");
        p->cmbMotivo->setCurrentIndex(1);
        Marque(*p->TITCUPGRID, 0);
        return p;
      },
      "31022026", "marbo..sp_CUST_maccert_fecha '000000007701','ALDEB','ALDEB'",
      "VORTA|Debe escoger la fecha de operación de la lista, favor verifique",
      "VORTA|Debe digitar el numero de operacion de compra, favor verifique",
      {C{"sale de la fecha", [](CETRASPA* p) { Salga(p->cboFec_Ope); }, false},
       C{"operación completa", [](CETRASPA* p) { p->EjecuteTraspaso(true); }, false},
       C{"marcadas", [](CETRASPA* p) { p->EjecuteTraspaso(false); }, false},
       C{"refrescar", [](CETRASPA* p) { p->CmdRefrescar_Click(); }, false},
       C{"completa sin número", [](CETRASPA* p) { p->EjecuteTraspaso(true); }, true}});
}

// A transfer the server failed without an answer keeps the screen; a refusal empties it.
TEST_F(PantallaTraspaso, FalloDelServidorConservaLaPantalla) {
  CETRASPA* p = Verificada();
  p->optcustodias->click();
  EncoleValor("PIGNO");
  p->txtnem_cus->setText("PIGNO");
  Salga(p->txtnem_cus);
  Marque(*p->TITCUPGRID, 0);
  EncoleVacio();
  EncoleFallo();
  p->EjecuteTraspaso(false);
  EXPECT_EQ(Lotes().back(), Traspaso("sp_CUST_traspaso_cta_cus",
                                     "@cod_cta = null, @cod_sub = null, @nem_cus = 'PIGNO', @sub_cus = 'PIGNO'"));
  EXPECT_EQ(p->txtope_at->text(), "000000007701");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "1");
}

// Every code of the table with its words, the custody of 213, the balance of 300 and an
// unknown code; refused or not, the transfer empties the screen.
TEST_F(PantallaTraspaso, CadaCodigoConSuTexto) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {
#include "TextosCodigosTraspaso.inc"
      {999, "Error desconocido: 999"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.codigo);
    CETRASPA* p = Verificada();
    TraspaseACustodia(p, {"1", std::to_string(k.codigo), "1234567.5"});
    EXPECT_EQ(Cajas().back(), "QUADRIS SENTORIA S.A.|" + QString::fromUtf8(k.texto));
    EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbQuestion);
    EXPECT_EQ(p->txtope_at->text(), "");
    EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "");  // a refusal is no success
  }
}

// The guarantee question before a row in guarantee custody is marked: only Yes marks it.
TEST_F(PantallaTraspaso, GarantiaSoloSiMarcaConSi) {
  CETRASPA* p = Verificada({{1, "", "N", "S"}, {2}});
  for (int respuesta : {plataforma::vbNo, plataforma::vbYes}) {
    mensajes_.Responda(respuesta);
    Marque(*p->TITCUPGRID, 0);
    EXPECT_EQ(Cajas().back(), kGarantia);
    EXPECT_EQ(mensajes_.Cajas().back().estilo,
              plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2);
    EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), respuesta == plataforma::vbYes ? "1" : "0");
  }
  const std::size_t cajas = mensajes_.Cajas().size();
  Marque(*p->TITCUPGRID, 1);
  EXPECT_EQ(mensajes_.Cajas().size(), cajas);
}

// The whole operation: confirmed, then asked once about guarantee custody; then sent.
TEST_F(PantallaTraspaso, OperacionCompleta) {
  CETRASPA* p = Verificada({{1, "", "N", "S"}, {2, "", "N", "S"}, {3, "", "N", "S", "OPAB"}});
  p->txtcod_cta->setText("000112");
  p->cmbMotivo->setCurrentIndex(1);
  mensajes_.Responda(plataforma::vbNo);
  const std::size_t m = Posicion(), cajas = mensajes_.Cajas().size();
  const int beeps = mensajes_.Beeps();
  p->EjecuteTraspaso(true);
  EXPECT_EQ(Desde(m).size(), 0u);
  EXPECT_EQ(Cajas().back(), "Traspaso Operación|Desea traspasar operación completa?");
  EXPECT_EQ(mensajes_.Beeps() - beeps, 1);
  mensajes_.Responda(plataforma::vbYes);
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  p->EjecuteTraspaso(true);
  EXPECT_EQ(mensajes_.Cajas().size() - cajas, 3u);
  EXPECT_EQ(Cajas().back(), kGarantia);
  EXPECT_EQ(Desde(m), Textos{Traspaso("sp_CUST_traspaso_cta_todo",
                                      "@cod_cta = '000', @cod_sub = '112', @nem_cus = null, @sub_cus = null") +
                             ", @IdMotivo = 01"});
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "Traspaso realizado: operación 000000007701 completa");
}

// An operation whose custody may not change offers only the accounts.
TEST_F(PantallaTraspaso, SinCambioDeCustodia) {
  CETRASPA* p = Verificada(3, "N");
  EXPECT_FALSE(p->optcustodias->isEnabled());
  EXPECT_TRUE(p->optcuentas->isChecked());
}

// The frames that a verified operation shows take room of their own: the window grows to its
// layout's size, so the grid keeps the room it opened with.
TEST_F(PantallaTraspaso, CreceAlMostrarSusMarcos) {
  CETRASPA* p = Activada();
  plataforma::AjusteAlContenido(p);
  const QSize apertura = p->size();
  EncoleFechas();
  EncoleVerificada();
  EncolePagina(3);
  Digite(p->txtope_at, p->cboFec_Ope, "7701");
  EXPECT_FALSE(p->panoperacion->isHidden());
  EXPECT_GT(p->height(), apertura.height());
  EXPECT_GE(p->height(), p->sizeHint().height());
  EXPECT_GE(p->width(), apertura.width());
}

}  // namespace cetraspa_test_cpp
