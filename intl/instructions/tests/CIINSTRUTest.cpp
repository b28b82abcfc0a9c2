#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIINSTRU.h"
#include "intl/instructions/CIPRASTI.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/Geometria.h"
#include "testing/ServiciosGuionados.h"

namespace ciinstru_test_cpp {

const std::string kLista =
    "select TIPO, CUENTA, CONTRAPARTE, CONVERT(CHAR(10),FECHA_CIERRE,103), CONVERT(CHAR(10),FECHA_NEGOCIACION,103), "
    "ISIN, NOMINAL=convert(numeric(28,5),NOMINAL), NEGOCIADO=convert(numeric(28,5),NEGOCIADO) from "
    "INT_INST_CLEARSTREAM ";
const std::string kDeAldeb =
    "where CUENTA in (select num_cuenta from INT_CUENTA_CUSTODIO where depositante = 'ALDEB')";

using Fila = std::vector<std::string>;
const Fila kUna = {"41 ", "71235", "CPT0067890", "16/12/2026", "13/12/2026", "USTESU016290", "50000.00000",
                   "49937.50000"};
const Fila kOtra = {"51", "71235", "O'NEIL", "16/12/2026", "", "USTESU016662", "1250000.00000", "0.00000"};

struct Importadas : ::testing::Test {
  void Lineas(std::vector<Fila> filas) {
    conexion->EncoleFilas({"TIPO", "CUENTA", "CONTRAPARTE", "", "", "ISIN", "NOMINAL", "NEGOCIADO"}, std::move(filas));
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

// Only the company's accounts, unless the company is the exchange itself.
TEST_F(Importadas, LasDeLaEmpresa) {
  for (const auto& [linea, restriccion] : {std::pair<QString, std::string>{"-uCORREDOR -tALDEB -eALDEB -iDEPOS", kDeAldeb},
                                           {"-uINTERNAC -tKTL -eKTL -iBOLSA", ""}}) {
    gLineaComandos = linea;
    Lineas({kUna});
    CIINSTRU lista;
    EXPECT_TRUE(lista.LleneImportadas());
    EXPECT_EQ(conexion->UltimoLote(), kLista + restriccion);
    EXPECT_EQ(lista.tabla->FilaActual(), 0);
  }
}

// Accepting keeps the eight trimmed values; a line deleted goes alone (rowcount 1), both dates
// compared, and the list is filled again; the last one gone, the list closes unaccepted.
TEST_F(Importadas, AceptarYEliminar) {
  gLineaComandos = QStringLiteral("-uINTERNAC -tKTL -eKTL -iBOLSA");
  Lineas({kUna, kOtra});
  CIINSTRU lista;
  ASSERT_TRUE(lista.LleneImportadas());
  EXPECT_FALSE(gImportadaAceptada);
  lista.tabla->FijeFilaActual(1, 0);
  mensajes.Responda(plataforma::vbCancel);
  emit lista.Toolbar1->BotonPulsado(QStringLiteral("eliminar"));
  const std::size_t antes = conexion->Lotes().size();
  mensajes.Responda(plataforma::vbOK);
  conexion->EncoleFilas({"x"}, {});
  conexion->EncoleFilas({"x"}, {});
  conexion->EncoleFilas({"x"}, {});
  Lineas({kUna});
  emit lista.Toolbar1->BotonPulsado(QStringLiteral("eliminar"));
  const auto& l = conexion->Lotes();
  ASSERT_EQ(l.size(), antes + 4);
  EXPECT_EQ(l[antes], "set rowcount 1");
  EXPECT_EQ(l[antes + 1],
            "delete INT_INST_CLEARSTREAM where TIPO = '51' and CUENTA = '71235' and CONTRAPARTE = 'O''NEIL' and "
            "FECHA_CIERRE = '20261216' and FECHA_NEGOCIACION is null and ISIN = 'USTESU016662' and NOMINAL = 1250000 "
            "and NEGOCIADO = 0");
  EXPECT_EQ(l[antes + 2], "set rowcount 0");
  EXPECT_EQ(l[antes + 3], kLista);
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Eliminará esta instrucción importada de Clearstrem",
                                                     "Eliminará esta instrucción importada de Clearstrem"}));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbOKCancel);
  ASSERT_EQ(lista.tabla->CantidadFilas(), 1);
  emit lista.Toolbar1->BotonPulsado(QStringLiteral("aceptar"));
  EXPECT_TRUE(gImportadaAceptada);
  EXPECT_EQ(gInstruccionImportada, (QStringList{"41", "71235", "CPT0067890", "16/12/2026", "13/12/2026",
                                                "USTESU016290", "50000.00000", "49937.50000"}));
  EXPECT_EQ(lista.result(), int(QDialog::Accepted));

  CIINSTRU otra;
  EXPECT_FALSE(gImportadaAceptada);  // a new list owes nothing to the last acceptance
  Lineas({kUna});
  ASSERT_TRUE(otra.LleneImportadas());
  mensajes.Responda(plataforma::vbOK);
  for (int i = 0; i < 3; ++i) conexion->EncoleFilas({"x"}, {});
  Lineas({});
  emit otra.Toolbar1->BotonPulsado(QStringLiteral("eliminar"));
  EXPECT_EQ(otra.result(), int(QDialog::Rejected));
  EXPECT_FALSE(gImportadaAceptada);
}

// The dialogs whose work is typing into a grid open wide enough to show every column.
TEST_F(Importadas, DialogosConTodasLasColumnasALaVista) {
  gLineaComandos = QStringLiteral("-uINTERNAC -tKTL -eKTL -iBOLSA");
  CIINSTRU importadas;
  CIPRASTI tiquetes;
  const std::pair<QDialog*, plataforma::Cuadricula*> dialogos[] = {{&importadas, importadas.tabla},
                                                                   {&tiquetes, tiquetes.Detalle}};
  for (const auto& [dialogo, grilla] : dialogos) {
    pruebas::Disponga(*dialogo);
    for (int c = 0; c < grilla->CantidadColumnas(); ++c)
      EXPECT_TRUE(pruebas::ColumnaALaVista(*grilla, c)) << dialogo->objectName().toStdString() << " " << c;
  }
}

}  // namespace ciinstru_test_cpp
