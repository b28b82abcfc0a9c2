// Every kind of document the programs write, on a file system that is full: the old file stays
// as it was, no new file is left beside it, and the failure is told.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "foundation/ArchivoInforme.h"
#include "foundation/ArchivoXmlControl.h"
#include "foundation/DocumentoHtml.h"
#include "foundation/LibroCalculo.h"
#include "testing/DiscoLleno.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ServiciosGuionados.h"

namespace escritura_en_disco_lleno_test_cpp {

const QByteArray kViejo = "documento de ayer, completo";

// Each writer with `filas` rows: sixty make a few kilobytes, small enough to wait in a buffer
// until the file is put in place. The writers of the programs' own files name the disk's cause.
const struct {
  const char* nombre;
  bool diceLaCausa;
  std::function<void(const QString&, int)> escriba;
} kEscritores[] = {
    {"copia de texto", true,
     [](const QString& ruta, int filas) {
       ArchivoInforme archivo(ruta);
       for (int i = 0; i < filas; ++i) archivo.Escriba(QStringLiteral("línea de la copia del informe ") + QString::number(i));
       archivo.Confirme();
     }},
    {"XML", true,
     [](const QString& ruta, int filas) {
       ArchivoXmlControl xml(QStringLiteral("saldos"));
       for (int i = 0; i < filas; ++i) xml.AgregueRegistro(QStringLiteral("registro")).Agregue("cuenta", QString::number(i));
       xml.Guarde(ruta);
     }},
    {"HTML", true,
     [](const QString& ruta, int filas) {
       DocumentoHtml html(ruta);
       for (int i = 0; i < filas; ++i) html.Linea(QStringLiteral("<tr><td>"), QString::number(i), QStringLiteral("</td></tr>"));
       html.Cierre();
     }},
    {"libro", false,
     [](const QString& ruta, int filas) {
       LibroCalculo libro(ruta);
       for (int i = 1; i <= filas; ++i) libro.Texto(i, 1, QStringLiteral("fila ") + QString::number(i));
       libro.Guarde();
     }},
};
constexpr int kPocasFilas = 60;

TEST(EscrituraEnDiscoLleno, ElViejoQuedaYLaFallaSeDice) {
  for (const auto& escritor : kEscritores) {
    SCOPED_TRACE(escritor.nombre);
    pruebas::DiscoLleno disco;
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
    pruebas::MensajesGuionados mensajes;
    pruebas::DocumentosGuionados documentos;
    const QString ruta = disco.Ruta(QStringLiteral("documento"));
    disco.Escriba(QStringLiteral("documento"), kViejo);
    disco.Llene();
    EXPECT_FALSE(EscribaDocumento(ruta, true, [&] { escritor.escriba(ruta, kPocasFilas); }));
    EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Imposible escribir el documento " + ruta});
    EXPECT_TRUE(documentos.Abiertos().isEmpty());
    EXPECT_EQ(disco.Lea(QStringLiteral("documento")), kViejo);
    EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".relleno", "documento"}));
  }
}

// Documents larger than the room left: the disk takes part of them, and the error names the full
// disk rather than an unknown one.
TEST(EscrituraEnDiscoLleno, UnDocumentoMayorQueElEspacioDiceElDiscoLleno) {
  for (const auto& escritor : kEscritores) {
    if (!escritor.diceLaCausa) continue;
    SCOPED_TRACE(escritor.nombre);
    pruebas::DiscoLleno disco;
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
    disco.Escriba(QStringLiteral("documento"), kViejo);
    try {
      escritor.escriba(disco.Ruta(QStringLiteral("documento")), 20000);
      ADD_FAILURE() << "el documento no cabía";
    } catch (const ErrorInforme& error) {
      EXPECT_EQ(error.numero, ErrorInforme::kDiscoLleno);
      EXPECT_EQ(error.descripcion, "No space left on device");
    }
    EXPECT_EQ(disco.Lea(QStringLiteral("documento")), kViejo);
    EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden), QStringList{"documento"});
  }
}

// The same writers with room: the new document replaces the old one.
TEST(EscrituraEnDiscoLleno, ConEspacioElNuevoReemplazaAlViejo) {
  for (const auto& escritor : kEscritores) {
    SCOPED_TRACE(escritor.nombre);
    pruebas::DiscoLleno disco;
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
    const QString ruta = disco.Ruta(QStringLiteral("documento"));
    disco.Escriba(QStringLiteral("documento"), kViejo);
    escritor.escriba(ruta, kPocasFilas);
    EXPECT_GT(disco.Lea(QStringLiteral("documento")).size(), 500);
    EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden), QStringList{"documento"});
  }
}

}  // namespace escritura_en_disco_lleno_test_cpp
