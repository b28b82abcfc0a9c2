// The loan export of the loan screen: the loans its filters select, read straight from the
// loan table with the columns the user chooses, as a comma file in the office code page.
#include "lending/MEPREINF.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Windows1252.h"
#include "lending/GlobalesPrestamo.h"
#include "lending/MECAMARC.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace mepreinf_archivo_cpp {

// Every line ends with a carriage return before its CR LF, as the users' programs read it.
constexpr std::string_view kFinLinea = "\r\r\n";
// The lines go to the file in blocks of about this many bytes.
constexpr std::size_t kBloque = 64 * 1024;

void Escriba(ArchivoInforme& archivo, const std::string& bytes) {
  archivo.EscribaBytes(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

AvisoError Palabras(const ErrorInforme& error) {
  QString texto;
  switch (error.numero) {
    case 52: case 64: case 76: texto = QStringLiteral("Nombre inválido de archivo"); break;
    case 53: texto = QStringLiteral("Archivo no Encontrado"); break;
    case 55: texto = QStringLiteral("Archivo abierto por otra aplicación"); break;
    case 57: texto = QStringLiteral("Error de entrada/salida en el dispositivo"); break;
    case 61: texto = QStringLiteral("Disco lleno"); break;
    case 67: texto = QStringLiteral("Muchos archivos abiertos"); break;
    case 68: case 71: texto = QStringLiteral("Unidad inválida o no lista"); break;
    case 70: texto = QStringLiteral("Acceso denegado"); break;
    case ErrorInforme::kCancelado: texto = QStringLiteral("Proceso cancelado "); break;
    default: texto = QStringLiteral("El proceso no será ejecutado");
  }
  return {texto, 0, QString(), false};
}

bool EsEspecial(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

// A value that holds the separator, a quote or a line end is quoted, so it keeps its column.
void AgregueCodificado(std::string& linea, std::string_view v, bool especial) {
  if (!especial) {
    linea += v;
    return;
  }
  linea += '"';
  for (char c : v) {
    if (c == '"') linea += '"';
    linea += c;
  }
  linea += '"';
}

// The blanks QString::trimmed takes among ASCII characters.
bool EsBlanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A plain ASCII value is its own bytes in the office code page; any other value goes through
// the text, which trims the other blanks too.
void AgregueValor(std::string& linea, std::string_view v) {
  std::size_t inicio = 0, fin = v.size();
  while (inicio < fin && EsBlanco(v[inicio])) ++inicio;
  while (fin > inicio && EsBlanco(v[fin - 1])) --fin;
  v = v.substr(inicio, fin - inicio);
  bool especial = false;
  for (char c : v) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      const QByteArray bytes = Windows1252::Codifique(QString::fromUtf8(v.data(), qsizetype(v.size())).trimmed());
      const std::string_view codificado(bytes.constData(), std::size_t(bytes.size()));
      AgregueCodificado(linea, codificado, std::any_of(codificado.begin(), codificado.end(), EsEspecial));
      return;
    }
    especial = especial || EsEspecial(c);
  }
  AgregueCodificado(linea, v, especial);
}

void AgregueLineaActual(std::string& bytes) {
  plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
  const int columnas = conexion.CantidadColumnas();
  for (int n = 1; n <= columnas; ++n) {
    if (n > 1) bytes += ',';
    AgregueValor(bytes, conexion.VistaColumna(n));
  }
  bytes += kFinLinea;
}

void Avise(const char* texto) { plataforma::MsgBox(QString::fromUtf8(texto), plataforma::vbInformation, gTitulo); }

}  // namespace mepreinf_archivo_cpp

QString MEPREINF::ArmeConsultaArchivo(const QString& campos) const {
  using ModUtil::EncierreEnComillas;
  // Every chosen column is the loan table's: a name both tables hold would be ambiguous.
  QStringList lista = campos.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (QString& c : lista) c = QStringLiteral("o.") + c.trimmed();
  QStringList condiciones = {QStringLiteral("o.nemo_ins = i.nemo_ins")};
  if (!txtnem_emi->text().trimmed().isEmpty())
    condiciones << QStringLiteral("o.nemo_emi = ") + EncierreEnComillas(txtnem_emi->text().trimmed());
  if (!txtnem_ins->text().trimmed().isEmpty())
    condiciones << QStringLiteral("o.nemo_ins = ") + EncierreEnComillas(txtnem_ins->text().trimmed());
  if (!txtserie->text().trimmed().isEmpty())
    condiciones << QStringLiteral("o.serie = ") + EncierreEnComillas(txtserie->text().trimmed());
  const QString empresa = EmpresaFiltro();
  if (!empresa.isEmpty()) {
    const QString e = EncierreEnComillas(empresa), s = EncierreEnComillas(SucursalFiltro());
    const QString prestatario = QStringLiteral("o.pue_com = ") + e + QStringLiteral(" and o.sucur_com = ") + s;
    const QString prestamista = QStringLiteral("o.nemo_pue = ") + e + QStringLiteral(" and o.nemo_sucur = ") + s;
    if (cmbposicion->currentText() == QLatin1String("Prestatario"))
      condiciones << prestatario;
    else if (cmbposicion->currentText() == QLatin1String("Prestamista"))
      condiciones << prestamista;
    else
      condiciones << QStringLiteral("((") + prestatario + QStringLiteral(") or (") + prestamista + QStringLiteral("))");
  }
  if (monedas->currentIndex() > 0)
    condiciones << QStringLiteral("i.cod_mone = ") + EncierreEnComillas(monedas->currentText().left(2));
  if (optvoluntario->isChecked()) condiciones << QStringLiteral("ing_bol = 'N'");
  if (optautomatico->isChecked()) condiciones << QStringLiteral("ing_bol = 'S'");
  if (cmbfecha->currentIndex() >= 0) {
    const QString columna = cmbfecha->currentIndex() == 0 ? QStringLiteral("fec_ope") : QStringLiteral("fec_pla");
    const QString desde = FechaSql(mskfec_ini), hasta = FechaSql(mskfec_fin);
    if (!desde.isEmpty())
      condiciones << QStringLiteral("convert(char(8), ") + columna + QStringLiteral(", 112) >= ") + EncierreEnComillas(desde);
    if (!hasta.isEmpty())
      condiciones << QStringLiteral("convert(char(8), ") + columna + QStringLiteral(", 112) <= ") + EncierreEnComillas(hasta);
  }
  return QStringLiteral("select ") + lista.join(QStringLiteral(", ")) +
         QStringLiteral(" from estandar..MEPREOPE o, bursatil..GEINSTRU i where ") + condiciones.join(QStringLiteral(" and "));
}

// The file is written under a temporary name as the rows are read: a cancel, no chosen column
// or a failure leaves an older file of the name as it was.
void MEPREINF::GenereArchivoAscii() {
  const QString ruta = CERUTINA::EscojaArchivoInforme(QStringLiteral("Nombre y Destino del Archivo"),
                                                      CERUTINA::CarpetaInformes(), QStringLiteral("PRESTAMO.TXT"));
  if (ruta.isEmpty()) {
    mepreinf_archivo_cpp::Avise("La Generación del Archivo Ascii ha sido cancelada");
    return;
  }
  gBaseDatosArchivo = QStringLiteral("estandar");
  gTablaArchivo = QStringLiteral("MEPREOPE");
  gCamposArchivo.clear();
  MECAMARC chooser(this);
  plataforma::MuestreModal(chooser);
  const QString campos = gCamposArchivo;
  if (campos.trimmed().isEmpty()) {
    mepreinf_archivo_cpp::Avise("No Selecciono Datos para Generar el Archivo, el proceso será cancelado");
    return;
  }
  ModUtil::EjecuteSql(ArmeConsultaArchivo(campos));
  if (gResultado != 1) {  // the server's own message has been shown
    ModUtil::CanceleResultados();
    return;
  }
  int lineas = 1;
  CorridaClasica corrida(QStringLiteral("ARCHIVO"), mepreinf_archivo_cpp::Palabras);
  const bool escrito = corrida.Ejecute([&] {
    ArchivoInforme archivo(ruta);
    std::string bytes = Windows1252::Codifique(QStringLiteral("CAMPOS SELECCIONADOS: ") + campos).toStdString();
    bytes += mepreinf_archivo_cpp::kFinLinea;
    bytes.reserve(mepreinf_archivo_cpp::kBloque + bytes.size());
    while (Funciones_Varias::HayFila()) {
      mepreinf_archivo_cpp::AgregueLineaActual(bytes);
      ++lineas;
      if (bytes.size() >= mepreinf_archivo_cpp::kBloque) {
        mepreinf_archivo_cpp::Escriba(archivo, bytes);
        bytes.clear();  // keeps its memory for the next block
      }
    }
    mepreinf_archivo_cpp::Escriba(archivo, bytes);
    archivo.Confirme();
  });
  ModUtil::CanceleResultados();  // the rows a failed write left unread
  if (escrito)
    plataforma::MsgBox(QStringLiteral("Archivo ASCII generado con ") + QString::number(lineas) +
                       QStringLiteral(" lineas, incluyendo en la primera los campos seleccionados."));
}
