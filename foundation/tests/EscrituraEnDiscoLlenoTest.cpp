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

// A few kilobytes: small enough to wait in a buffer until the file is put in place.
const struct {
  const char* nombre;
  std::function<void(const QString&)> escriba;
} kEscritores[] = {
    {"copia de texto",
     [](const QString& ruta) {
       ArchivoInforme archivo(ruta);
       for (int i = 0; i < 60; ++i) archivo.Escriba(QStringLiteral("línea de la copia del informe ") + QString::number(i));
       archivo.Confirme();
     }},
    {"XML",
     [](const QString& ruta) {
       ArchivoXmlControl xml(QStringLiteral("saldos"));
       for (int i = 0; i < 60; ++i) xml.AgregueRegistro(QStringLiteral("registro")).Agregue("cuenta", QString::number(i));
       xml.Guarde(ruta);
     }},
    {"HTML",
     [](const QString& ruta) {
       DocumentoHtml html(ruta);
       for (int i = 0; i < 60; ++i) html.Linea(QStringLiteral("<tr><td>"), QString::number(i), QStringLiteral("</td></tr>"));
       html.Cierre();
     }},
    {"libro",
     [](const QString& ruta) {
       LibroCalculo libro(ruta);
       for (int i = 1; i <= 60; ++i) libro.Texto(i, 1, QStringLiteral("fila ") + QString::number(i));
       libro.Guarde();
     }},
};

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
    EXPECT_FALSE(EscribaDocumento(ruta, true, [&] { escritor.escriba(ruta); }));
    EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Imposible escribir el documento " + ruta});
    EXPECT_TRUE(documentos.Abiertos().isEmpty());
    EXPECT_EQ(disco.Lea(QStringLiteral("documento")), kViejo);
    EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".relleno", "documento"}));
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
    escritor.escriba(ruta);
    EXPECT_GT(disco.Lea(QStringLiteral("documento")).size(), 500);
    EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden), QStringList{"documento"});
  }
}

}  // namespace escritura_en_disco_lleno_test_cpp
