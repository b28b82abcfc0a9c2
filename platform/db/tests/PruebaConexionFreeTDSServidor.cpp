// The FreeTDS backend against a scripted TDS 7.0 server: the real db-library calls, the
// texts of the values as they come off the wire, messages, time-outs and closing from inside
// a handler.
#include <gtest/gtest.h>
#include <sybdb.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/db/ConexionFreeTDS.h"
#include "platform/db/tests/ControlGrabador.h"
#include "platform/db/tests/ServidorTDSFalso.h"

namespace plataforma {
namespace prueba_conexion_free_tds_servidor_cpp {

using namespace pruebas;

// Each batch text gets its scripted answer; any other (FreeTDS's own set-up) a plain done.
ServidorTDSFalso::Respuesta Guion(std::map<std::string, Bytes> respuestas) {
  return [respuestas](const std::string& lote) {
    auto respuesta = respuestas.find(lote);
    return respuesta != respuestas.end() ? respuesta->second : Fichas().Hecho(0).Contenido();
  };
}

Bytes DuplicadoEnAlta() {
  return Fichas()
      .Error(2601, 3, 14, u"Cannot insert duplicate key row", u"SRV1", u"sp_alta_cemoneda", 12)
      .Hecho(kHechoError)
      .Contenido();
}

class ConexionFreeTDSConServidor : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("TDSVER", "7.0", 1); }
  void SetUp() override {
    Conecte(conexion_, control_);
    control_.mensajes.clear();
  }

  void Conecte(ConexionFreeTDS& conexion, ControlGrabador& control) {
    conexion.FijeControlErrores(&control);
    conexion.FijeTiempoEspera(5);
    conexion.FijeServidor(servidor_.Direccion());
    conexion.FijeUsuario("operador");
    conexion.FijeClave("s3creta");
    conexion.FijeNombreAplicacion("Pruebas VORTA");
    conexion.FijeEstacion("T001");
    ASSERT_TRUE(conexion.Conecte());
    conexion.FijeTiempoEspera(10);
  }

  int Ejecute(ConexionFreeTDS& conexion, const std::string& texto) {
    conexion.CanceleResultados();
    conexion.AgregueTexto(texto);
    int estado = conexion.Envie();
    if (estado == 1) estado = conexion.Espere();
    conexion.LimpieBuffer();
    return estado == 1 ? conexion.SiguienteResultado() : estado;
  }

  ServidorTDSFalso servidor_{Guion({
      {"select * from CEMONEDA",
       Fichas()
           .Metadatos({{Tipos::Entero(), u"id"},
                       {Tipos::Char(5), u"cod_mon"},
                       {Tipos::Varchar(20), u"des_mon"},
                       {Tipos::Numerico(10, 2), u"tasa"},
                       {Tipos::Moneda(), u"saldo"},
                       {Tipos::FechaHora(), u"fec_mod"},
                       {Tipos::Bit(), u"activo"},
                       {Tipos::VarBinario(4), u"marca"},
                       {Tipos::NVarchar(10), u"nota"},
                       {Tipos::Entero(), u"vacio"}})
           .Fila({Valores::Entero(7), Valores::Texto("ab   "), Valores::Texto("Col\xF3n"),
                  Valores::Numerico(10, true, 1250), Valores::Moneda(12345678),
                  Valores::FechaHora(46368, (8 * 3600 + 23 * 60 + 24) * 300), Valores::Bit(true),
                  Valores::Binario({0x00, 0xAB, 0x1F}), Valores::TextoNacional(u"año"),
                  Valores::NuloFijo()})
           .Fila({Valores::NuloFijo(), Valores::NuloVariable(), Valores::NuloVariable(),
                  Valores::NuloFijo(), Valores::NuloFijo(), Valores::NuloFijo(),
                  Valores::NuloFijo(), Valores::NuloVariable(), Valores::NuloVariable(),
                  Valores::NuloFijo()})
           .Hecho(kHechoCuenta, 2)
           .Contenido()},
      {"use [seguridad]",
       Fichas()
           .CambioDeBase(u"seguridad")
           .Error(5701, 2, 0, u"Changed database context to 'seguridad'.", u"SRV1", u"", 1)
           .Hecho(0)
           .Contenido()},
      {"select saldo from CECUENTA compute sum(saldo)",
       Fichas()
           .Metadatos({{Tipos::Moneda(), u"saldo"}})
           .Fila({Valores::Moneda(15000)})
           .Fila({Valores::Moneda(22500)})
           .MetadatosComputo(1, SYBAOPSUM, 1, Tipos::Moneda())
           .FilaComputo(1, Valores::Moneda(37500))
           .Hecho(kHechoCuenta, 2)
           .Contenido()},
      {"insert CEMONEDA values ('USD')", DuplicadoEnAlta()},
      {"waitfor delay '00:01'", Bytes{}},
  })};
  ConexionFreeTDS conexion_;
  ControlGrabador control_;
};

TEST_F(ConexionFreeTDSConServidor, ElLoginLlevaLasPropiedadesFijadas) {
  EXPECT_FALSE(conexion_.EstaMuerta());
  const DatosLogin login = servidor_.Login();
  EXPECT_EQ(login.estacion, "T001");
  EXPECT_EQ(login.usuario, "operador");
  EXPECT_EQ(login.clave, "s3creta");
  EXPECT_EQ(login.aplicacion, "Pruebas VORTA");
  ASSERT_FALSE(servidor_.Lotes().empty());
  EXPECT_EQ(servidor_.Lotes().front(), "set quoted_identifier off");

  conexion_.Cierre();
  EXPECT_TRUE(conexion_.EstaMuerta());
}

TEST_F(ConexionFreeTDSConServidor, LosMensajesDelLoginLleganALaConexionQueConecta) {
  ConexionFreeTDS otra;
  ControlGrabador controlOtra;
  Conecte(otra, controlOtra);

  ASSERT_EQ(controlOtra.mensajes.size(), 1u);
  EXPECT_EQ(controlOtra.mensajes[0].numero, 5701);
  EXPECT_EQ(controlOtra.mensajes[0].servidor, "SRV1");
  EXPECT_TRUE(control_.mensajes.empty());
}

TEST_F(ConexionFreeTDSConServidor, UnaFilaDeComputoSeLeeComoLasDemas) {
  ASSERT_EQ(Ejecute(conexion_, "select saldo from CECUENTA compute sum(saldo)"), 1);
  std::vector<std::string> leidos;
  while (conexion_.SiguienteFila() == -1) {
    EXPECT_EQ(conexion_.CantidadColumnas(), 1);
    EXPECT_EQ(conexion_.NombreColumna(1), "saldo");
    leidos.push_back(conexion_.ValorColumna(1));
  }

  EXPECT_EQ(leidos, (std::vector<std::string>{"1.50", "2.25", "3.75"}));
  EXPECT_EQ(conexion_.SiguienteResultado(), 2);
}

TEST_F(ConexionFreeTDSConServidor, LeeCadaTipoEnSuFormaDeTexto) {
  EXPECT_EQ(conexion_.AgregueTexto("select * from CEMONEDA"), 1);
  EXPECT_EQ(conexion_.LargoBuffer(), 22u);
  EXPECT_EQ(conexion_.TextoBuffer(), "select * from CEMONEDA");
  ASSERT_EQ(conexion_.Envie(), 1);
  ASSERT_EQ(conexion_.Espere(), 1);
  conexion_.LimpieBuffer();
  EXPECT_EQ(conexion_.LargoBuffer(), 0u);
  EXPECT_EQ(servidor_.Lotes().back(), "select * from CEMONEDA");

  ASSERT_EQ(conexion_.SiguienteResultado(), 1);
  ASSERT_EQ(conexion_.CantidadColumnas(), 10);
  EXPECT_EQ(conexion_.NombreColumna(2), "cod_mon");
  EXPECT_EQ(conexion_.NombreColumna(10), "vacio");
  EXPECT_EQ(conexion_.NombreColumna(11), "");

  ASSERT_EQ(conexion_.SiguienteFila(), -1);
  const char* esperados[] = {
      "7", "ab   ",  "Colón", "-12.50", "1234.57", "Dec 14 2026  8:23:24:000AM",
      "1", "00AB1F", "año",   ""};
  for (int columna = 1; columna <= 10; ++columna)
    EXPECT_EQ(conexion_.ValorColumna(columna), esperados[columna - 1]) << columna;
  EXPECT_EQ(conexion_.ValorColumna(0), "");
  EXPECT_EQ(conexion_.ValorColumna(11), "");

  ASSERT_EQ(conexion_.SiguienteFila(), -1);
  for (int columna = 1; columna <= 10; ++columna)
    EXPECT_EQ(conexion_.ValorColumna(columna), "") << columna;

  EXPECT_EQ(conexion_.SiguienteFila(), -2);
  EXPECT_EQ(conexion_.ValorColumna(1), "");
  EXPECT_EQ(conexion_.SiguienteResultado(), 2);
  EXPECT_TRUE(control_.errores.empty());
}

TEST_F(ConexionFreeTDSConServidor, ElBufferSigueAlDeDbLibrary) {
  // Two pieces go out as one batch.
  conexion_.AgregueTexto("use seguridad\r\n");
  EXPECT_EQ(Ejecute(conexion_, "select 1"), 1);
  EXPECT_EQ(servidor_.Lotes().back(), "use seguridad\r\nselect 1");

  // Text added after a send without clearing starts a new buffer, as in db-library.
  conexion_.CanceleResultados();
  conexion_.AgregueTexto("select 2");
  ASSERT_EQ(conexion_.Envie(), 1);
  ASSERT_EQ(conexion_.Espere(), 1);
  conexion_.CanceleResultados();
  conexion_.AgregueTexto("select 3");
  EXPECT_EQ(conexion_.TextoBuffer(), "select 3");
  ASSERT_EQ(conexion_.Envie(), 1);
  ASSERT_EQ(conexion_.Espere(), 1);
  EXPECT_EQ(servidor_.Lotes().back(), "select 3");
}

TEST_F(ConexionFreeTDSConServidor, UsarUnaBasePasaElMensajeInformativo) {
  EXPECT_EQ(conexion_.UseBaseDatos("seguridad"), 1);
  EXPECT_EQ(conexion_.LargoBuffer(), 0u);
  ASSERT_FALSE(control_.mensajes.empty());
  EXPECT_EQ(control_.mensajes.back().numero, 5701);
  EXPECT_FALSE(control_.Recibio(ErroresCliente::kMensajeServidor));
}

TEST_F(ConexionFreeTDSConServidor, UnErrorDelServidorLlegaCompletoYNoComoFatal) {
  Ejecute(conexion_, "insert CEMONEDA values ('USD')");

  ASSERT_EQ(control_.mensajes.size(), 1u);
  const MensajeServidor& mensaje = control_.mensajes[0];
  EXPECT_EQ(mensaje.numero, 2601);
  EXPECT_EQ(mensaje.severidad, 14);
  EXPECT_EQ(mensaje.estado, 3);
  EXPECT_EQ(mensaje.texto, "Cannot insert duplicate key row");
  EXPECT_EQ(mensaje.servidor, "SRV1");
  EXPECT_EQ(mensaje.procedimiento, "sp_alta_cemoneda");
  EXPECT_EQ(mensaje.linea, 12);
  // db-library also reports it as its error 20018, which must not look fatal.
  ASSERT_EQ(control_.errores.size(), 1u);
  EXPECT_EQ(control_.errores[0].numero, ErroresCliente::kMensajeServidor);
  EXPECT_EQ(control_.errores[0].severidad, 1);
  EXPECT_FALSE(conexion_.EstaMuerta());
}

TEST_F(ConexionFreeTDSConServidor, CadaConexionRecibeSusPropiosMensajes) {
  ConexionFreeTDS segunda;
  ControlGrabador controlSegunda;
  Conecte(segunda, controlSegunda);
  controlSegunda.mensajes.clear();

  Ejecute(segunda, "insert CEMONEDA values ('USD')");

  EXPECT_EQ(controlSegunda.mensajes.size(), 1u);
  EXPECT_TRUE(control_.mensajes.empty());
  EXPECT_TRUE(control_.errores.empty());
}

TEST_F(ConexionFreeTDSConServidor, TiempoAgotadoReintentarEsperaYIgnorarCancela) {
  conexion_.FijeTiempoEspera(1);
  control_.alRecibirError = [&](int& respuesta) {
    respuesta = control_.Cuantos(ErroresCliente::kTiempoAgotado) == 1 ? kReintentar : kIgnorar;
  };

  EXPECT_EQ(Ejecute(conexion_, "waitfor delay '00:01'"), 0);

  EXPECT_EQ(control_.Cuantos(ErroresCliente::kTiempoAgotado), 2);
  for (const ErrorRecibido& error : control_.errores) {
    if (error.numero == ErroresCliente::kTiempoAgotado) {
      EXPECT_EQ(error.severidad, 6);
    }
  }
  EXPECT_FALSE(conexion_.EstaMuerta());
  conexion_.FijeTiempoEspera(10);
  control_.alRecibirError = nullptr;
  EXPECT_EQ(Ejecute(conexion_, "select 1"), 1);
}

TEST_F(ConexionFreeTDSConServidor, TiempoAgotadoAbortarTerminaLaConexion) {
  conexion_.FijeTiempoEspera(1);
  control_.alRecibirError = [](int& respuesta) { respuesta = kAbortar; };

  EXPECT_EQ(Ejecute(conexion_, "waitfor delay '00:01'"), 0);

  EXPECT_EQ(control_.Cuantos(ErroresCliente::kTiempoAgotado), 1);
  EXPECT_TRUE(conexion_.EstaMuerta());
  conexion_.FijeTiempoEspera(10);
}

TEST_F(ConexionFreeTDSConServidor, CerrarDesdeElManejadorEsperaAQueDbLibraryVuelva) {
  bool muertaDentro = false;
  control_.alRecibirMensaje = [&] {
    conexion_.Cierre();
    muertaDentro = conexion_.EstaMuerta();
  };

  conexion_.AgregueTexto("insert CEMONEDA values ('USD')");
  conexion_.Envie();
  EXPECT_EQ(conexion_.Espere(), 0);

  EXPECT_TRUE(muertaDentro);
  EXPECT_TRUE(conexion_.EstaMuerta());
  EXPECT_EQ(conexion_.SiguienteResultado(), 0);
  EXPECT_EQ(conexion_.LargoBuffer(), 0u);

  control_.alRecibirMensaje = nullptr;
  Conecte(conexion_, control_);
  EXPECT_EQ(Ejecute(conexion_, "select 1"), 1);
}

TEST_F(ConexionFreeTDSConServidor, CerrarOtraConexionDesdeUnManejadorTambienEspera) {
  ConexionFreeTDS segunda;
  ControlGrabador controlSegunda;
  Conecte(segunda, controlSegunda);
  controlSegunda.alRecibirMensaje = [&] { conexion_.Cierre(); };

  Ejecute(segunda, "insert CEMONEDA values ('USD')");

  EXPECT_TRUE(conexion_.EstaMuerta());
  EXPECT_FALSE(segunda.EstaMuerta());
  EXPECT_EQ(Ejecute(segunda, "select 1"), 1);
}

}  // namespace prueba_conexion_free_tds_servidor_cpp
}  // namespace plataforma
