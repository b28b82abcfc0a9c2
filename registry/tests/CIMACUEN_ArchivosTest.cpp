// The account screen's files against the scripted connection: the account list written, and
// the e-mail file loaded line by line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/CIUTARCH.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"
#include "registry/NumeroCuentaArchivo.h"
#include "registry/tests/PantallaCuentas.h"
#include "testing/DiscoLleno.h"
#include "testing/DocumentosGuionados.h"

namespace cimacuen_archivos_test_cpp {

using namespace pantalla_cuentas;

// Column order of the answers queued for sp_CUST_ObtieneCuenta; the rows below are positional
// against it. The description comes sixth here but last in the written file, so a plain copy of
// the columns in order would fail the comparison.
const std::vector<std::string> kColumnas = {"nem_dep", "nem_suc", "cuenta", "tip_per", "num_ced",
                                            "des_cta", "estado",  "extranjero", "residente", "email"};

// Adds to the shared screen fixture a scripted save chooser, a scratch directory that is removed
// with the test, and a note of how the open-file dialog was set up.
struct Archivos : PantallaCuentas {
  // Scripts the answer to the CIUTARCH dialog. The lambda runs later, when the button opens the
  // dialog, so the path is captured by value. It first notes the initial name, pattern and title,
  // then types the path and accepts with 1.
  void EscojaCorreos(const QString& ruta) {
    modales.Guione("CIUTARCH", [this, ruta](QDialog& d) {
      auto& a = static_cast<CIUTARCH&>(d);
      elegido = a.pNombreInicial + "|" + a.pPatron + "|" + a.pTitulo;
      a.pNombreArchivo->Text = ruta;
      return 1;
    });
  }
  // Answers the request for a destination with a path or a cancel, and keeps each request's title
  // and suggested name for checking.
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  // The last CIUTARCH set-up seen, as name|pattern|title.
  QString elegido;
};

TEST(NumeroCuentaArchivo, OnlyDigitsGetTheirZerosBack) {
  // Fifteen is the full length: the 14 digits of "21230000000454" get one zero, "45" gets
  // thirteen. Text with anything but digits ("2.123E+13", "12.5") passes unchanged, an empty field
  // stays empty instead of becoming fifteen zeros, and sixteen digits are not cut.
  const struct {
    const char* campo;
    const char* cuenta;
  } casos[] = {{"21230000000454", "021230000000454"}, {"021230000000454", "021230000000454"}, {"45", "000000000000045"},
               {"2.123E+13", "2.123E+13"},         {"12.5", "12.5"},                       {"", ""},
               {"0212300000004541", "0212300000004541"}};
  for (const auto& caso : casos)
    EXPECT_EQ(NumeroCuentaArchivo::Cuenta(QString::fromLatin1(caso.campo)), QString::fromLatin1(caso.cuenta)) << caso.campo;
  // The width is the caller's: "7" filled to 3 takes two zeros.
  EXPECT_EQ(NumeroCuentaArchivo::Rellene(QStringLiteral("7"), 3), QStringLiteral("007"));
}

TEST_F(Archivos, AccountListWithTheDescriptionLast) {
  auto p = Abra(kCorredor, "CORRE", true);
  const QString ruta = dir.filePath(QStringLiteral("cuentas.txt"));
  documentos.Elija(ruta);
  // The first name carries a comma and the second row has no address, so one answer covers both
  // quoting and an empty field.
  conexion->EncoleFilas(kColumnas, {{"ALDEB", "ALDEB", "021010000001122", "010", "100007649", "ROJAS UGALDE, JOSE", "A",
                                     "0", "1", "c1@correo.example"},
                                    {"ALDEB", "ALDEB", "021010000002403", "010", "100015298", "ALFARO QUESADA ANA", "S",
                                     "1", "0", ""}});
  Pulse(*p, "ascii");
  // A depositant's user asks for its own accounts with @muestraDesc=1; the operator's request in
  // the next test carries 0.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"exec marbo..sp_CUST_ObtieneCuenta @nem_dep='ALDEB',"
                                                    "@nem_suc='ALDEB',@muestraDesc=1,@fuente=0"});
  // Compared as a whole: only the name with the comma is quoted, the missing address leaves two
  // commas together, and the last line also ends in CR LF.
  EXPECT_EQ(Leido(ruta),
            "Depositante,Sucursal,NumeroCuenta,TipoInversionista,IdInversionista,Estado,Extranjero,Residente,"
            "CorreoElectonico,Descripcion\r\n"
            "ALDEB,ALDEB,021010000001122,010,100007649,A,0,1,c1@correo.example,\"ROJAS UGALDE, JOSE\"\r\n"
            "ALDEB,ALDEB,021010000002403,010,100015298,S,1,0,,ALFARO QUESADA ANA\r\n");
  // The count is of accounts, so the header line is not in the 2.
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("2 registros transferidos exitosamente")});
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, "Destino y nombre del archivo ASCII a generar");
  // The suggested name comes from the depositant, ALDEB giving ALDEB.TXT. Only the ending is
  // checked because the directory before it is not set by the test.
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("/ALDEB.TXT")));
  EXPECT_EQ(p->Mensajes->TextoPanel(1), "");
}

TEST_F(Archivos, AccountListFailuresWriteNothing) {
  auto p = Abra(kOperador, "OPERA", false);
  // The exchange without a depositant asks for every account, names hidden.
  Pulse(*p, "ascii");
  // No answer was queued for this press, so the list comes back without rows and ends in the
  // message below, before any destination is asked for.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"exec marbo..sp_CUST_ObtieneCuenta @nem_dep=null,@nem_suc=null,"
                                                    "@muestraDesc=0,@fuente=0"});
  EXPECT_EQ(mensajes.Textos().back(), "No hay datos para el informe solicitado");
  EXPECT_EQ(mensajes.Cajas().back().titulo, "No se puede imprimir");
  // This plain file is used as if it were a directory: a path below it cannot be opened for
  // writing, which gives a write failure without touching permissions.
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  Cree(archivo, "anterior");
  // The first round fails on the write, the second, with the empty path, stands for a cancelled
  // chooser. The messages are checked in that order after the loop.
  for (const QString& ruta : {archivo + QStringLiteral("/KTL.TXT"), QString()}) {
    if (ruta.isEmpty())
      documentos.Cancele();
    else
      documentos.Elija(ruta);
    // Each press runs the query again and uses up one answer, so the row is queued inside the
    // loop.
    conexion->EncoleFilas(kColumnas, {{"KTL", "KTL", "021000000000001", "020", "3101099700", "PROPIA", "A", "0", "1", ""}});
    Pulse(*p, "ascii");
  }
  // One copy is taken so that both iterators used below belong to the same vector.
  const std::vector<QString> textos = mensajes.Textos();
  EXPECT_EQ(std::vector<QString>(textos.end() - 2, textos.end()),
            (std::vector<QString>{QStringLiteral("Imposible escribir el archivo ") + archivo + QStringLiteral("/KTL.TXT"),
                                  QStringLiteral("La generación del archivo texto fue cancelada")}));
  // The file that stood in the way keeps its content.
  EXPECT_EQ(Leido(archivo), "anterior");
  // A depositant's user without its depositant is stopped first.
  auto c = Abra(kCorredor, "CORRE", true);
  // The screen opens for this user with ALDEB filled in, so the box has to be emptied by hand to
  // reach the check.
  c->txDepositante->clear();
  Pulse(*c, "ascii");
  // The check comes before the query: not even the list is requested.
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(mensajes.Textos().back(), "Favor seleccione un Depositante-Sucursal!");
}

// Twenty-two accounts onto a full disk: the failure is named, the good file of yesterday stays
// and no transfer is announced.
TEST_F(Archivos, AccountListOnAFullDiskKeepsTheOldFile) {
  pruebas::DiscoLleno disco;
  // Where the small disk cannot be mounted the test is skipped with the reason, since the case
  // cannot be produced there.
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  auto p = Abra(kCorredor, "CORRE", true);
  // The old file has to be written before the disk is filled, or there would be no room for it.
  disco.Escriba(QStringLiteral("ALDEB.TXT"), "archivo de ayer");
  disco.Llene();
  documentos.Elija(disco.Ruta(QStringLiteral("ALDEB.TXT")));
  // Twenty-two equal rows of 85 bytes, 1870 in all plus a header of 126. A file this small may fit
  // in a write buffer, in which case the full disk shows only on the flush or close.
  conexion->EncoleFilas(kColumnas, std::vector<std::vector<std::string>>(
                                       22, {"ALDEB", "ALDEB", "021010000001122", "010", "100007649", "ROJAS UGALDE JOSE",
                                            "A", "0", "1", "c1@correo.example"}));
  Pulse(*p, "ascii");
  EXPECT_EQ(mensajes.Textos(),
            std::vector<QString>{"Imposible escribir el archivo " + disco.Ruta(QStringLiteral("ALDEB.TXT"))});
  // The old content survives only if the target is not truncated before the new list is completely
  // written.
  EXPECT_EQ(disco.Lea(QStringLiteral("ALDEB.TXT")), "archivo de ayer");
}

TEST_F(Archivos, EmailFileLineByLine) {
  auto p = Abra(kCorredor, "CORRE", true);
  const QString ruta = dir.filePath(QStringLiteral("correos.csv"));
  // One case per line: a 14-digit account with blanks and an extra field, an account without
  // address, an address without account, an account that is not all digits, and a last line
  // without line end whose byte F1 is ñ in Latin-1.
  Cree(ruta, "21010000001122 , uno@correo.example,extra\r\n"
             "021010000002403,\r\n"
             ",sin-cuenta@correo.example\r\n"
             "2.101E+13,dos@correo.example\r\n"
             "021010000003445,ni\xf1o@correo.example");
  EscojaCorreos(ruta);
  // Two answers for three batches: the first is accepted, the second refused with its message, and
  // the third finds nothing queued and adds no message.
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Correo actualizado"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "La cuenta 2.101E+13 no pertenece a ALDEB-ALDEB"}});
  Pulse(*p, "cargaArchivo");
  EXPECT_EQ(elegido, "CUENTASALDEB.csv|*.csv|Archivo para ajustar correos electrónicos a cuentas");
  const std::string resto = "'CORREDOR','VORTA','CIMACUEN','ALDEB'";
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                "exec marbo..sp_AjustaCorreoCuenta 'ALDEB','ALDEB','021010000001122','uno@correo.example'," + resto,
                "exec marbo..sp_AjustaCorreoCuenta 'ALDEB','ALDEB','2.101E+13','dos@correo.example'," + resto,
                "exec marbo..sp_AjustaCorreoCuenta 'ALDEB','ALDEB','021010000003445','niño@correo.example'," + resto}));
  // The total is of lines sent: five less the two incomplete ones gives 3, the refused one
  // included.
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{QStringLiteral("La cuenta 2.101E+13 no pertenece a ALDEB-ALDEB"),
                                                     QStringLiteral("Total de registros procesados 3")}));

  // A file with NUL bytes is refused whole, by name.
  Cree(ruta, QByteArray("021010000001122,a@b.example\n\0", 30));
  // The length 30 is given explicitly because the constructor would otherwise stop at the first
  // NUL: 27 characters, the line feed, the written NUL and the literal's own terminator. The first
  // line is valid by itself, yet it is not sent either.
  Pulse(*p, "cargaArchivo");
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(mensajes.Textos().back(),
            QStringLiteral("El archivo ") + ruta + QStringLiteral(" no es un archivo de texto (contiene caracteres nulos)"));
  // Without a depositant nothing is asked.
  auto o = Abra(kOperador, "OPERA", false);
  Pulse(*o, "cargaArchivo");
  EXPECT_EQ(mensajes.Textos().back(), "Debe indicar custodio al que se van a cargar y realizar ajustes");
}

// Lines ended by CR alone are lines; an address or an account longer than its parameter is
// refused by line, not sent; a file without a line to send says that nothing was loaded.
TEST_F(Archivos, EmailFileOfOldLineEndsAndLongValues) {
  auto p = Abra(kCorredor, "CORRE", true);
  const QString ruta = dir.filePath(QStringLiteral("correos.csv"));
  const QByteArray largo = QByteArray(50, 'x') + "@a.example";  // 60 characters
  // The second address has exactly the 60 characters allowed and passes; the y makes the third 61.
  // The fourth account has 16 digits, one over its 15, and is refused rather than cut.
  Cree(ruta, "021010000001122,uno@correo.example\r"
             "021010000002403," + largo + "\r"
             "021010000003445,y" + largo + "\r"
             "1021010000003445,tres@correo.example\r");
  EscojaCorreos(ruta);
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Correo actualizado"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Correo actualizado"}});
  Pulse(*p, "cargaArchivo");
  const std::string resto = "'CORREDOR','VORTA','CIMACUEN','ALDEB'";
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                "exec marbo..sp_AjustaCorreoCuenta 'ALDEB','ALDEB','021010000001122','uno@correo.example'," + resto,
                "exec marbo..sp_AjustaCorreoCuenta 'ALDEB','ALDEB','021010000002403','" + largo.toStdString() + "'," +
                    resto}));
  // Refusals give the line's position in the file, counted from 1, and the total leaves them out:
  // four lines less two.
  EXPECT_EQ(mensajes.Textos(),
            (std::vector<QString>{QStringLiteral("Línea 3: rechazada, el campo 2 tiene 61 caracteres y admite 60"),
                                  QStringLiteral("Línea 4: rechazada, el campo 1 tiene 16 caracteres y admite 15"),
                                  QStringLiteral("Total de registros procesados 2")}));
  EXPECT_EQ(mensajes.Cajas().front().estilo, plataforma::vbCritical);

  // An account without address, an address without account and a blank line: each is passed over,
  // so no batch remains.
  Cree(ruta, "021010000001122,\r\n,a@correo.example\r\n\r\n");
  Pulse(*p, "cargaArchivo");
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(mensajes.Textos().back(), "No se cargó el archivo: ninguna línea se pudo cargar");
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbCritical);

  // Every line sent and refused: nothing was loaded either.
  Cree(ruta, "021010000001122,uno@correo.example\n");
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "La cuenta no existe"}});
  Pulse(*p, "cargaArchivo");
  EXPECT_EQ(LotesNuevos().size(), 1u);
  const std::vector<QString> textos = mensajes.Textos();
  // With its only line refused by the server the load ends in failure and no total, unlike the
  // earlier file where other lines went through.
  EXPECT_EQ(std::vector<QString>(textos.end() - 2, textos.end()),
            (std::vector<QString>{QStringLiteral("La cuenta no existe"),
                                  QStringLiteral("No se cargó el archivo: ninguna línea se pudo cargar")}));
}

}  // namespace cimacuen_archivos_test_cpp
