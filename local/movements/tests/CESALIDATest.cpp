// The exit order on the scripted connection: activation, the operation and its pages of 1000,
// the exit checks of a row, the voluntary exit with its authorising user and audit row, the
// exchange's authorisation, the release of the marks, and every return code's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EntornoOrdenes.h"
#include "local/movements/CESALIDA.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"

namespace cesalida_test_cpp {

using pruebas::Entrada;
using pruebas::Hileras;
using pruebas::kBolsa;
using pruebas::kCorredor;
using pruebas::Llave;
using Textos = std::vector<std::string>;

const std::string kHorario = "exec marbo..sp_CUST_horario_app @proceso='CESALIDA', @nem_dep='ALDEB', @nem_suc='ALDEB'";
const std::string kCola = ", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = ";
const std::string kBitacora =
    "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values ('VORTA','CESALIDA',"
    "getdate(),substring(convert(char(8),getdate(),108),1,2)+substring(convert(char(8),getdate(),108),4,2)+"
    "substring(convert(char(8),getdate(),108),7,2),'ALDEB','CORREDOR','num_ope=000000007707,fec_ope=20260115,"
    "autoriza=GERENTEP')";

std::string Pagina(const char* dep) {
  return " exec marbo..sp_CUST_obtiene_operacion @forma = 'CESALIDA', @usuario = '" +
         std::string(dep[0] == 'K' ? "OPERADOR" : "CORREDOR") +
         "', @num_ope = '000000007707', @fec_ope = '20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
         "@condicion = null, @direccion = null," +
         Hileras("") + ", @primero = null, @ultimo = null, @cuantos = null, @maxregistros = 1001, @empresa = 'KTL'";
}

class PantallaSalida : public pruebas::EntornoOrdenes {
 protected:
  // Activated and the operation's first page shown.
  CESALIDA* Verificada(const char* linea = kCorredor, std::vector<Tenencia> filas = {{1}, {2}, {3}},
                       const char* fungible = "0") {
    CESALIDA* p = Abra<CESALIDA>(linea);
    if (std::string(linea) == kCorredor) EncoleValor("0");
    p->Form_Activate();
    EncoleFechas();
    EncoleVerificada(fungible);
    EncolePagina(filas);
    Digite(p->txtope_at, p->cboFec_Ope, "7707");
    return p;
  }
  // "Salida voluntaria" empties the grid: the page is loaded again.
  void ElijaVoluntaria(CESALIDA* p, const std::vector<Tenencia>& filas = {{1}, {2}, {3}}) {
    p->optnomedia->click();
    EncolePagina(filas);
    p->CmdRefrescar->click();
  }
  void Autorice(const char* usuario) {
    modales_.Guione("GeUsuMan", [usuario](QDialog& d) {
      static_cast<GeUsuMan&>(d).Autorizado->hilera = QString::fromLatin1(usuario);
      return 1;
    });
  }
  static std::string MarcaSalida(const std::string& entradas, const char* cuantos) {
    return " exec marbo..sp_CUST_marca_salida @usuario = 'CORREDOR', @num_ope = '000000007707', @fec_ope = "
           "'20260115'," +
           Hileras(entradas) + ", @primero = '" + Llave(1, false) + "', @ultimo = '" + Llave(3, false) +
           "', @cuantos = '" + cuantos + "'" + kCola + "'ALDEB'";
  }
  // The voluntary exit of row 0, authorised by GERENTEP; the marking answers `respuesta`.
  CESALIDA* PidaSalida(std::vector<std::string> respuesta) {
    CESALIDA* p = Verificada();
    ElijaVoluntaria(p);
    Marque(*p->TITCUPGRID, 0);
    Autorice("GERENTEP");
    if (respuesta.empty())
      EncoleFallo();
    else
      conexion_->EncoleFilas({"a", "b", "c"}, {std::move(respuesta)});
    p->EjecuteSalida(false);
    return p;
  }
};

// The schedule and the caller at every activation; only the exchange sees the authorisation.
TEST_F(PantallaSalida, ActivacionCadaVez) {
  CESALIDA* p = Abra<CESALIDA>(kCorredor);
  p->show();
  for (int vez = 0; vez < 2; ++vez) {
    EncoleValor("0");
    const std::size_t m = Posicion();
    p->Form_Activate();
    EXPECT_EQ(Desde(m), Textos{kHorario});
  }
  EXPECT_TRUE(p->OptAutoriza->isHidden());
  EXPECT_EQ(p->pansucursal->text(), "ALDEB");
  EncoleValor("1");
  p->Form_Activate();
  QCoreApplication::processEvents();
  EXPECT_EQ(Cajas().back(), "Ramik|No hay horario establecido para el proceso ");
  EXPECT_FALSE(p->isVisible());

  CESALIDA* b = Abra<CESALIDA>(kBolsa);
  const std::size_t m = Posicion();
  b->Form_Activate();
  EXPECT_TRUE(Desde(m).empty());
  EXPECT_FALSE(b->OptAutoriza->isHidden());
}

// Dates with "exec", the verification for an exit, a first page of 1000 asking 1001; no
// exchange-rate warning; the periodicity as "0".
TEST_F(PantallaSalida, OperacionYPaginasDeMil) {
  CESALIDA* p = Abra<CESALIDA>(kCorredor);
  EncoleValor("0");
  p->Form_Activate();
  EncoleFechas();
  conexion_->EncoleFilas(Columnas(), {{"0", "MHAC", "TP$", "", "0", "98.2500", "2", "", "2", "S", "2", "0", "2", "",
                                       "1", "20260105", "5000.00", "S"}});
  EncolePagina(1001);
  const std::size_t m = Posicion(), cajas = mensajes_.Cajas().size();
  Digite(p->txtope_at, p->cboFec_Ope, "7707");
  EXPECT_EQ(Desde(m),
            (Textos{"exec marbo..sp_CUST_maccert_fecha '000000007707','ALDEB','ALDEB'",
                    " exec marbo..sp_CUST_verifica_oper_salida @usuario = 'CORREDOR', @num_ope = '000000007707', "
                    "@fec_ope = '20260115', @central = null, @depositante = 'ALDEB', @sucursal = 'ALDEB', "
                    "@tip_mov = 'SAL'",
                    Pagina("ALDEB")}));
  EXPECT_EQ(mensajes_.Cajas().size(), cajas);
  EXPECT_EQ(p->pnl_perio->text(), "2");
  EXPECT_EQ(p->lbltas_pre->text(), "Precio");
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 1000);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 12), "1186");
  EXPECT_FALSE(p->Pagedown->isHidden());
  Marque(*p->TITCUPGRID, 999);
  EncolePagina(1, 1001);
  p->Pagedown->click();
  EXPECT_EQ(Lotes().back(), " exec marbo..sp_CUST_obtiene_operacion @forma = 'CESALIDA', @usuario = 'CORREDOR', "
                            "@num_ope = '000000007707', @fec_ope = '20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                            "@condicion = '" + Llave(1000, false) + "', @direccion = 2," + Hileras(Entrada(1000)) +
                                ", @primero = '" + Llave(1, false) + "', @ultimo = '" + Llave(1000, false) +
                                "', @cuantos = '001', @maxregistros = 1001, @empresa = 'KTL'");
  EXPECT_TRUE(p->Pagedown->isHidden());
  EXPECT_FALSE(p->Pageup->isHidden());
}

// A marked or unmarked row in guarantee (outside administration and deposit) or of a custody
// that needs an operation to leave undoes every mark; the exchange reads its own flag.
TEST_F(PantallaSalida, RevisionDeLaFilaDesmarcaTodo) {
  const struct {
    const char* linea;
    Tenencia fila;
    const char* mensaje;
  } casos[] = {
      {kCorredor, {2}, ""},
      {kCorredor, {2, "", "N", "S", "QVD", "GARDE"},
       "Titulo en custodia de garantía o trámite, por lo que no se permite llevar a cabo movimiento, favor verifique"},
      {kCorredor, {2, "", "S", "N", "QVD", "GARBO"}, ""},
      {kBolsa, {2, "", "S", "N", "QVD", "GARBO"},
       "Titulo en custodia de garantía o trámite, por lo que no se permite llevar a cabo movimiento, favor verifique"},
      {kCorredor, {2, "", "N", "S", "ADMIN", "ADMIN"}, ""},
      {kCorredor, {2, "", "N", "N", "QVD", "QVD", "S"},
       "El tipo de custodia requiere operación para realizar salida de custodia, favor verifique"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.mensaje);
    CESALIDA* p = Verificada(k.linea, {{1}, k.fila});
    ElijaVoluntaria(p, {{1}, k.fila});
    Marque(*p->TITCUPGRID, 0);
    const std::size_t cajas = mensajes_.Cajas().size();
    Marque(*p->TITCUPGRID, 1);
    const bool aviso = *k.mensaje != 0;
    EXPECT_EQ(mensajes_.Cajas().size() > cajas ? UltimaCaja() : QString(), QString::fromUtf8(k.mensaje));
    EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), aviso ? "0" : "1");
    EXPECT_EQ(p->TITCUPGRID->Texto(1, 0), aviso ? "0" : "1");
  }
}

// A participant's fungible operation has no voluntary exit, nor any exit.
TEST_F(PantallaSalida, FungibleSinSalida) {
  CESALIDA* p = Verificada(kCorredor, {{1}, {2}}, "1");
  p->optnomedia->click();
  EXPECT_EQ(UltimaCaja(), "No se permite dar salida voluntaria a un título fungible");
  EXPECT_FALSE(p->Voluntaria());
  const std::size_t m = Posicion();
  p->EjecuteSalida(false);
  EXPECT_EQ(UltimaCaja(), "No se permite dar salida a un título fungible");
  EXPECT_TRUE(Desde(m).empty());
}

// The voluntary exit needs a second user; the marking goes with the page's keys, and the
// authorising user is kept in the audit row once the depository accepted it.
TEST_F(PantallaSalida, SalidaVoluntariaAutorizadaYAuditada) {
  CESALIDA* p = Verificada();
  ElijaVoluntaria(p);
  EXPECT_TRUE(p->Voluntaria());
  Marque(*p->TITCUPGRID, 0);
  Marque(*p->TITCUPGRID, 2);
  Autorice("");
  std::size_t m = Posicion();
  p->EjecuteSalida(false);
  EXPECT_TRUE(Desde(m).empty());
  EXPECT_EQ(UltimaCaja(), "No puede realizar traspasos directos sin una clave, favor verifique");
  Autorice("GERENTEP");
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  m = Posicion();
  p->EjecuteSalida(false);
  EXPECT_EQ(Desde(m), (Textos{MarcaSalida(Entrada(1) + Entrada(3), "002"), kBitacora}));
  EXPECT_EQ(p->txtope_at->text(), "");
}

// Refused or failed: no audit row; a failure without an answer keeps the screen.
TEST_F(PantallaSalida, RechazoOFalloSinBitacora) {
  CESALIDA* p = PidaSalida({"1", "117", "0"});
  EXPECT_EQ(UltimaCaja(), "No se puede realizar salidas de macros, favor verifique");
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "");  // a refused exit is no success
  EXPECT_EQ(Lotes().back().rfind(" exec marbo..sp_CUST_marca_salida ", 0), 0u);
  EXPECT_EQ(p->txtope_at->text(), "");
  p = PidaSalida({});
  EXPECT_EQ(Lotes().back().rfind(" exec marbo..sp_CUST_marca_salida ", 0), 0u);
  EXPECT_EQ(p->txtope_at->text(), "000000007707");
}

// The whole operation after its question; nothing marked asks for a mark.
TEST_F(PantallaSalida, SalidaDeTodaLaOperacion) {
  CESALIDA* p = Verificada();
  ElijaVoluntaria(p);
  Autorice("GERENTEP");
  const std::size_t m = Posicion();
  p->EjecuteSalida(false);
  EXPECT_EQ(UltimaCaja(), "Debe marcar el título al que desea dar salida, favor verifique");
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  p->EjecuteSalida(true);
  EXPECT_EQ(Cajas()[Cajas().size() - 1], "Salida Operación|Desea dar salida a la operación completa");
  EXPECT_EQ(Desde(m), (Textos{" exec marbo..sp_CUST_marca_salida_todo @num_ope = '000000007707', @fec_ope = '20260115', "
                              "@usuario = 'CORREDOR'" + kCola + "'ALDEB'",
                              "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) "
                              "values ('VORTA','CESALIDA',getdate(),substring(convert(char(8),getdate(),108),1,2)+"
                              "substring(convert(char(8),getdate(),108),4,2)+substring(convert(char(8),getdate(),108),"
                              "7,2),'ALDEB','CORREDOR','num_ope=000000007707,fec_ope=20260115,autoriza=GERENTEP')"}));
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "Salida registrada: operación 000000007707 completa");
}

// The marked title's exit, taken by the server, is said in the window's status bar.
TEST_F(PantallaSalida, SalidaTomadaSeDiceEnLaBarra) {
  CESALIDA* p = PidaSalida({"0", "0", "0"});
  EXPECT_EQ(p->BarraAvisos->TextoPanel(1), "Salida registrada: 1 título(s) de la operación 000000007707");
}

// The exchange authorises: the marked rows or the whole operation with its date indicator.
TEST_F(PantallaSalida, LaBolsaAutorizaLaSalida) {
  const std::string resto = "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '000000007707', @fecope_maes = "
                            "'20260115', @usuario = 'OPERADOR'" + kCola + "'KTL'";
  for (bool todo : {false, true}) {
    CESALIDA* p = Verificada(kBolsa);
    p->OptAutoriza->click();
    EXPECT_FALSE(p->cmdtodo->isEnabled());
    conexion_->EncoleFilas({"a", "b"}, {{"1", "121"}});
    const std::size_t m = Posicion();
    p->EjecuteSalida(todo);
    EXPECT_EQ(Desde(m), Textos{todo ? " exec marbo..sp_CUST_salida_volu_todo " + resto + ", @ind_fec = '1'"
                                    : " exec marbo..sp_CUST_salida_voluntaria " + resto});
    EXPECT_EQ(UltimaCaja(), "Operación no se encuentra bloqueada para realizar salida, favor verifique ");
    EXPECT_EQ(p->txtope_at->text(), "");
  }
}

// Releasing the marks after its question; a blank number is told first.
TEST_F(PantallaSalida, LiberarMarcas) {
  CESALIDA* p = Verificada();
  mensajes_.Responda(plataforma::vbNo);
  const std::size_t m = Posicion();
  p->CmdBorrar_Click();
  EXPECT_TRUE(Desde(m).empty());
  EXPECT_EQ(Cajas().back(), "Salida Operación|Desea eliminar registros para dar salida a la operación");
  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"a", "b"}, {{"0", "0"}});
  p->CmdBorrar_Click();
  EXPECT_EQ(Desde(m), Textos{" exec marbo..sp_CUST_libera_marca_salida @num_ope = '000000007707', @fec_ope = "
                             "'20260115', @usuario = 'CORREDOR'" + kCola + "'ALDEB'"});
  EXPECT_EQ(p->txtope_at->text(), "");
  p->CmdBorrar_Click();
  EXPECT_EQ(UltimaCaja(), "Debe digitar el numero de operación de compra, favor verifique");
}

// Typing in the date list clears the screen (its first key goes with the clearing) and what was
// typed is never sent: leaving the list, an exit, a release or a reload without the operation
// verified on a listed date tells the user, loads the dates again and puts the cursor in the
// list; a blank number is told with the cursor on it. Nothing goes with the date typed.
TEST_F(PantallaSalida, FechaDigitadaNuncaSeEnvia) {
  using C = CasoFecha<CESALIDA>;
  RevisePorFechaDigitada<CESALIDA>(
      [this] {
        CESALIDA* p = Verificada(kBolsa);
        p->optnomedia->click();
        return p;
      },
      "17012026", "exec marbo..sp_CUST_maccert_fecha '000000007707','KTL','KTL'",
      "VORTA|Debe escoger la fecha de operación de la lista, favor verifique",
      "VORTA|Debe digitar el numero de operación de compra, favor verifique",
      {C{"sale de la fecha", [](CESALIDA* p) { Salga(p->cboFec_Ope); }, false},
       C{"operación completa", [](CESALIDA* p) { p->EjecuteSalida(true); }, false},
       C{"marcadas", [](CESALIDA* p) { p->EjecuteSalida(false); }, false},
       C{"liberar", [](CESALIDA* p) { p->CmdBorrar_Click(); }, false},
       C{"refrescar", [](CESALIDA* p) { p->CmdRefrescar_Click(); }, false},
       C{"completa sin número", [](CESALIDA* p) { p->EjecuteSalida(true); }, true}});
}

// Past the texts' capacity the packer's message shows and nothing goes: marks and page stay.
TEST_F(PantallaSalida, MasMarcasQueCapacidadNoEnvia) {
  std::vector<Tenencia> filas;
  for (int i = 1; i <= 103; ++i) filas.push_back({i});
  CESALIDA* p = Verificada(kCorredor, filas);
  ElijaVoluntaria(p, filas);
  for (int i = 0; i < 103; ++i) Marque(*p->TITCUPGRID, i);
  Autorice("GERENTEP");
  const std::size_t m = Posicion();
  p->EjecuteSalida(false);
  EXPECT_TRUE(Desde(m).empty());
  EXPECT_EQ(Cajas().back(), "QUADRIS SENTORIA S.A.|Excedió máximo de registros, valor del máximo es: 1000");
  EXPECT_EQ(p->TITCUPGRID->Texto(102, 0), "1");
  EXPECT_EQ(p->txtope_at->text(), "000000007707");
}

// Every code with the exit order's own words, the balance of 300, and an unknown code alone.
TEST_F(PantallaSalida, CadaCodigoConSuTexto) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {
#include "TextosCodigosSalida.inc"
      {999, "Error desconocido "},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.codigo);
    PidaSalida({"1", std::to_string(k.codigo), "1234567.5"});
    EXPECT_EQ(Cajas().back(), "QUADRIS SENTORIA S.A.|" + QString::fromUtf8(k.texto));
    EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbQuestion);
  }
}

}  // namespace cesalida_test_cpp
