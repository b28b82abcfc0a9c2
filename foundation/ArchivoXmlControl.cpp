/*
 * Builds an XML document from a tree of named nodes and saves it whole. Records are added under
 * the root, Documento writes the control values and fixed header elements ahead of them, and
 * Guarde puts the result on disk. FijeControles has to run before either of these, since they
 * write the control values as they stand. The remaining functions choose the path, ask about
 * overwriting, format numbers and report the count.
 */
#include "foundation/ArchivoXmlControl.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "foundation/CERUTINA.h"
#include "platform/ui/Documentos.h"
#include "platform/ui/Mensajes.h"

namespace archivo_xml_control_cpp {

// XML 1.0 carries tab, line feed, carriage return and the characters from U+0020 on, except
// the surrogates standing alone and U+FFFE, U+FFFF.
QString TextoXml(const QString& texto) {
  QString limpio;
  limpio.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    // A proper pair is copied whole and its second half skipped; a surrogate without its partner
    // falls through to the test below and is dropped.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
      limpio += c;
      limpio += texto[++i];
      continue;
    }
    const char16_t u = c.unicode();
    if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) continue;
    if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) continue;
    limpio += c;
  }
  return limpio;
}

void Escriba(QXmlStreamWriter& xml, const NodoXml& nodo) {
  // A node with children writes only them; its own text is ignored. A leaf is written even when
  // its text is empty.
  if (nodo.hijos.empty()) {
    xml.writeTextElement(nodo.nombre, TextoXml(nodo.texto));
    return;
  }
  xml.writeStartElement(nodo.nombre);
  for (const NodoXml& hijo : nodo.hijos) Escriba(xml, hijo);
  xml.writeEndElement();
}

// The digits of a positive number from its first significant one, and the power of ten of that
// first digit: 1234.5 gives "12345" and 3; 0.025 gives "25" and -2.
std::pair<QString, int> Significativos(const ModUtil::NumeroDecimal& numero) {
  // Counts on `enteros` having no leading zeros, as its length gives the power: "1234" has four
  // digits, so 3.
  if (numero.enteros != QLatin1String("0"))
    return {numero.enteros + numero.fraccion, static_cast<int>(numero.enteros.size()) - 1};
  // Zero has no significant digit, so FormaGeneral answers it before coming here.
  int ceros = 0;
  while (ceros < numero.fraccion.size() && numero.fraccion[ceros] == QLatin1Char('0')) ++ceros;
  return {numero.fraccion.mid(ceros), -(ceros + 1)};
}

}  // namespace archivo_xml_control_cpp

// The reference is to the stored child, so deeper levels can be added through it. Whether it
// outlives a later addition to the same node depends on the container behind `hijos`.
NodoXml& NodoXml::Agregue(const QString& nombreHijo, const QString& textoHijo) {
  hijos.push_back(NodoXml{nombreHijo, textoHijo, {}});
  return hijos.back();
}

ArchivoXmlControl::ArchivoXmlControl(QString raiz) { raiz_.nombre = std::move(raiz); }

NodoXml& ArchivoXmlControl::AgregueRegistro(const QString& nombre) {
  raiz_.hijos.push_back(NodoXml{nombre, QString(), {}});
  return raiz_.hijos.back();
}

void ArchivoXmlControl::FijeControles(const QString& crc1, const QString& crc2, const QString& crc3) {
  crc1_ = crc1;
  crc2_ = crc2;
  crc3_ = crc3;
}

QByteArray ArchivoXmlControl::Documento() const {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeStartElement(raiz_.nombre);
  xml.writeTextElement(QStringLiteral("crc1"), crc1_);
  xml.writeTextElement(QStringLiteral("crc2"), crc2_);
  xml.writeTextElement(QStringLiteral("crc3"), crc3_);
  xml.writeTextElement(QStringLiteral("entity"), QStringLiteral("501"));
  xml.writeTextElement(QStringLiteral("module"), QStringLiteral("04"));
  // Records follow the header elements in the order they were added.
  for (const NodoXml& registro : raiz_.hijos) archivo_xml_control_cpp::Escriba(xml, registro);
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

void ArchivoXmlControl::Guarde(const QString& ruta) const {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves an earlier file as it was. Failures are thrown, not shown.
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) throw CERUTINA::ErrorDeArchivo(archivo);
  CERUTINA::EscribaArchivo(archivo, Documento());
  CERUTINA::ConfirmeArchivo(archivo);
}

QString ArchivoXmlControl::EscojaArchivo(const QString& titulo, const QString& nombre) {
  plataforma::PedidoArchivo pedido;
  pedido.guardar = true;
  pedido.titulo = titulo;
  pedido.nombreInicial = QDir(CERUTINA::CarpetaInformes()).filePath(nombre);
  pedido.filtro = QStringLiteral("XML Files (*.xml)|*.xml");
  pedido.extensionDefecto = QStringLiteral("xml");
  return plataforma::Documentos().EscojaArchivo(pedido);
}

// A path that does not exist yet needs no question. Guarde replaces an existing file without
// asking, so this has to be called first.
bool ArchivoXmlControl::ConfirmeSobreescritura(const QString& ruta) {
  if (!QFileInfo::exists(ruta)) return true;
  return plataforma::MsgBox(QStringLiteral("El archivo ya existe. ¿Desea sobreescribirlo?"),
                            plataforma::vbYesNo + plataforma::vbQuestion, QStringLiteral("Saldos Diarios")) ==
         plataforma::vbYes;
}

// Writes plain digits while the power of ten is below 15 and a mantissa with E+ from there on.
// Small fractions have negative powers, so they stay in plain digits.
QString ArchivoXmlControl::FormaGeneral(const ModUtil::NumeroDecimal& numero) {
  if (numero.EsCero()) return QStringLiteral("0");
  const ModUtil::NumeroDecimal absoluto = numero.Absoluto();
  const QString signo = numero.negativo ? QStringLiteral("-") : QString();
  // Taken from the unrounded value: 1234.5 gives 3 and is scaled to 1.2345 below, so 14 decimals
  // make fifteen significant digits.
  const int potencia = archivo_xml_control_cpp::Significativos(absoluto).second;
  // Fifteen significant digits; a rounding that carries into a new digit moves the power.
  const ModUtil::NumeroDecimal redondeado = absoluto.PorPotenciaDeDiez(-potencia).Redondeado(14);
  // 999999999999999.9 has power 14 and scales to 9.999999999999999, which rounds to 10: two
  // integer digits, so the exponent becomes 15 and the E+ form is used.
  const int arrastre = redondeado.enteros.size() > 1 ? 1 : 0;
  const int exponente = potencia + arrastre;
  // Scaling back uses `potencia`, not `exponente`, because a carried digit is still inside
  // `redondeado`.
  if (exponente < 15) return signo + redondeado.PorPotenciaDeDiez(potencia).Texto();
  // Brings a carried 10 back to 1, keeping one digit before the decimal point.
  const ModUtil::NumeroDecimal mantisa = redondeado.PorPotenciaDeDiez(-arrastre);
  return signo + mantisa.Texto() + QStringLiteral("E+") + QString::number(exponente).rightJustified(2, QLatin1Char('0'));
}

void ArchivoXmlControl::AviseRegistros(int cantidad) {
  plataforma::MsgBox(QString::number(cantidad) + QStringLiteral(" registros transferidos exitosamente"),
                     plataforma::vbInformation);
}
