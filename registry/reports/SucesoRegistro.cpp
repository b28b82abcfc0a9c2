/*
 * Turns the issuer box and an "assembly.event" text into checked values, runs the query of the
 * derived form and prepares its printing run. The leave steps store the two numbers and a validity
 * flag; they run again before toolbar keys and before the query, so Llamada works from the boxes
 * as they stand. A successful query leaves its first row current, and InicieCorrida takes the
 * issuer's name from it. The remaining methods format columns of the current row or collect the
 * types and payment codes that the closing legends explain.
 */
#include "registry/reports/SucesoRegistro.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTiposDePersona.h"
#include "picklists/CICDSUFI.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace suceso_registro_cpp {

// Maps a payment instruction to its row in FormasPago: " 3 " gives 3, while "", "7" and "12" give
// 0. The result stays within 0 to 4, so callers can index the table with it directly.
int IndicePago(const QString& instruccion) {
  const QString codigo = instruccion.trimmed();
  if (codigo.size() != 1 || codigo[0] < QLatin1Char('1') || codigo[0] > QLatin1Char('4')) return 0;
  return codigo[0].unicode() - '0';
}

// The whole number a part of the event text begins with, halves to the even one; none when it
// is no signed 16-bit number.
std::optional<std::int16_t> Numero16(const QString& parte) {
  // Rounding to the even neighbour makes 2.5 into 2 and 3.5 into 4.
  const QString texto = ModUtil::LeaNumeroInicial(parte).Redondeado(0, ModUtil::Redondeo::MitadAlPar).Texto();
  bool ok = false;
  const long long valor = texto.toLongLong(&ok);
  // The conversion fails for text too long for 64 bits, and the limits refuse the rest: 32767
  // passes, 40000 gives no value.
  if (!ok || valor < std::numeric_limits<std::int16_t>::min() || valor > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(valor);
}

}  // namespace suceso_registro_cpp

// textos_ is a reference, so the texts passed in must outlive the form. The controls are built
// first because BloqueeEmisor and the order option need them.
SucesoRegistro::SucesoRegistro(const TextosSuceso& textos, QWidget* padre)
    : FormaRegistro(textos.forma, padre), textos_(textos) {
  ConstruyaControles();
  CargueTipos();
  BloqueeEmisor(txEmisor, etEmisor, [this] { SalgaEmisor(); });
  // Without porNombre no option is checked here, and Final then sends the quantity order unless
  // the name is picked.
  if (textos_.porNombre) opNombre->setChecked(true);
  PrepareMotor();
  Termine();
}

void SucesoRegistro::ConstruyaControles() {
  Label1 = new QLabel(QString::fromUtf8(textos_.rotulo), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  parametros_->addRow(Label1);
  // The label is taken as a reference to the pointer, so the lambda can create it and store it in
  // the member of the form.
  auto par = [this](EtiquetaClic*& etiqueta, const char* nombre, const char* texto, QLineEdit* caja, QLineEdit* descripcion) {
    etiqueta = new EtiquetaClic(QString::fromUtf8(texto), this);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    descripcion->setReadOnly(true);
    auto* fila = new QHBoxLayout;
    fila->addWidget(caja);
    fila->addWidget(descripcion, 1);
    parametros_->addRow(etiqueta, fila);
  };
  txEmisor = CreeCaja("txEmisor", true);
  txEmisor->setMaxLength(5);
  txNombreEmisor = CreeCaja("txNombreEmisor");
  par(etEmisor, "etEmisor", textos_.emisor, txEmisor, txNombreEmisor);
  txSuceso = CreeCaja("txSuceso");
  txDescripcionSuceso = CreeCaja("txDescripcionSuceso");
  par(etSuceso, "etSuceso", textos_.suceso, txSuceso, txDescripcionSuceso);
  auto* orden = new QGroupBox(QStringLiteral("Orden para el informe"), this);
  orden->setObjectName(QStringLiteral("Frame1"));
  auto* opciones = new QVBoxLayout(orden);
  opNombre = new QRadioButton(QString::fromUtf8(textos_.nombre), orden);
  opNombre->setObjectName(QStringLiteral("opNombre"));
  opCantidad = new QRadioButton(QString::fromUtf8(textos_.cantidad), orden);
  opCantidad->setObjectName(QStringLiteral("opCantidad"));
  // On forms that do not preselect the name order, a key filter on both options lets Enter move
  // on. The button is captured by value because the loop variable changes.
  for (QRadioButton* opcion : {opNombre, opCantidad}) {
    opciones->addWidget(opcion);
    if (!textos_.porNombre)
      plataforma::InstaleFiltroTeclas(opcion, [opcion](int& tecla) { Funciones_Varias::AvanceConEnter(opcion, tecla); });
  }
  columna_->addWidget(orden);
  auto* paginas = CreePaginas();
  paginas->setObjectName(QStringLiteral("Frame2"));
  columna_->addWidget(paginas);
  plataforma::InstaleSalida(txEmisor, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(txSuceso, [this] { SalgaSuceso(); });
  // The label may be disabled, so the click handler checks its state before opening the issuer
  // picker.
  etEmisor->alClic = [this] {
    if (etEmisor->isEnabled()) ConVal::EscojaEmisorLocal(*txEmisor);
  };
  // The picker gets the current issuer and a pointer to the event box. It is shown modally, so a
  // local object is enough.
  etSuceso->alClic = [this] {
    CICDSUFI lista(this);
    lista.EMISOR = txEmisor->text();
    lista.pSuceso = txSuceso;
    plataforma::MuestreModal(lista);
  };
}

// An empty box clears the name and skips the validation; when a report is asked for,
// infObtieneDatosInforme refuses it with the message of the form.
void SucesoRegistro::SalgaEmisor() {
  if (Funciones_Varias::EsVacio(txEmisor->text())) {
    txNombreEmisor->clear();
    return;
  }
  bool encontrado = false;
  ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, true, encontrado, false);
}

// Splits the event text at its first point, stores both numbers and shows the event's note. The
// old description is cleared first, so each early return leaves it blank. An empty box keeps the
// former numbers and flag, which is why infObtieneDatosInforme tests for emptiness itself.
void SucesoRegistro::SalgaSuceso() {
  txDescripcionSuceso->clear();
  const QString texto = txSuceso->text();
  if (Funciones_Varias::EsVacio(texto)) return;
  sucesoValido_ = true;
  // Text without a point sets both numbers to 0 and leaves the flag true, so no note is looked up.
  if (!texto.contains(QLatin1Char('.'))) {
    NumeroAsamblea = NumeroSuceso = 0;
    return;
  }
  // Trimming before adding the blanks keeps the text from growing each time this runs. "12.3"
  // becomes " 12.3 " with the point at index 3; the parts " 12" and "3 " give assembly 12 and
  // event 3.
  txSuceso->setText(QLatin1Char(' ') + texto.trimmed() + QLatin1Char(' '));
  const qsizetype punto = txSuceso->text().indexOf(QLatin1Char('.'));
  const auto asamblea = suceso_registro_cpp::Numero16(txSuceso->text().left(punto));
  const auto suceso = suceso_registro_cpp::Numero16(txSuceso->text().mid(punto + 1));
  // A number past the 16 bits stands for no event: the report refuses it.
  sucesoValido_ = asamblea && suceso;
  // The numbers fall back to 0 when a part has no value, so no number of an earlier event
  // survives; the flag tells this case from a typed 0.
  NumeroAsamblea = asamblea.value_or(0);
  NumeroSuceso = suceso.value_or(0);
  if (!sucesoValido_) return;
  // the note of the issuer's own event: another issuer's shows nothing, as an event nobody has
  ModUtil::EjecuteSql(QStringLiteral("select s.nota from custodia..AES_SUCESO_FINANCIERO s, custodia..AES_ASAMBLEA_ACCIONISTA a"
                                     "\r\nwhere s.suceso = %1\r\nand s.asamblea = %2\r\nand a.asamblea = s.asamblea"
                                     "\r\nand a.emisor = %3")
                          .arg(NumeroSuceso)
                          .arg(NumeroAsamblea)
                          .arg(Funciones_Varias::ConviertaValorSql(txEmisor->text(), true)));
  if (Funciones_Varias::HayFila()) txDescripcionSuceso->setText(Texto(1));
  // One row at most is read, so whatever remains of the result is dropped before the next
  // statement, which may be the report query itself.
  ModUtil::CanceleResultados();
}

// A toolbar key can act without the focus leaving a box, so both leave steps are run here. The
// result is true whatever they find; refusals are left to infObtieneDatosInforme.
bool SucesoRegistro::AntesDeTecla() {
  SalgaEmisor();
  SalgaSuceso();
  return true;
}

// Takes the server's date and time, then repeats the leave steps, since Llamada needs numbers that
// match the present text. The issuer is checked before the event, and each refusal puts the focus
// on the box concerned.
bool SucesoRegistro::infObtieneDatosInforme() {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  SalgaEmisor();
  SalgaSuceso();
  if (Funciones_Varias::EsVacio(txEmisor->text())) {
    plataforma::MsgBox(QString::fromUtf8(textos_.sinEmisor));
    Funciones_Varias::EnfoqueSiPuede(txEmisor);
    return false;
  }
  if (Funciones_Varias::EsVacio(txSuceso->text()) || !sucesoValido_) {
    plataforma::MsgBox(QStringLiteral("Debe indicar el suceso financiero"));
    Funciones_Varias::EnfoqueSiPuede(txSuceso);
    return false;
  }
  ModUtil::EjecuteSql(Llamada());
  if (!Funciones_Varias::HayFila()) return false;
  // A first row with -1 in column 1 is a refusal by the procedure, with its message in column 2.
  // The results are cancelled, and nothing is printed. Any other first row stays current for
  // InicieCorrida.
  if (ModUtil::LeaNumero(Texto(1)) == ModUtil::NumeroDecimal(-1)) {
    plataforma::MsgBox(Texto(2), plataforma::vbOKOnly, QString::fromUtf8(textos_.sinLista));
    ModUtil::CanceleResultados();
    return false;
  }
  return true;
}

// Ends without a line break or comma: each further parameter, those of Final included, brings its
// own "\r\n," in front.
QString SucesoRegistro::Inicio(const char* procedimiento) const {
  return QStringLiteral("execute custodia..") + QString::fromLatin1(procedimiento) + QStringLiteral("\r\n @emisor=") +
         Funciones_Varias::ConviertaValorSql(txEmisor->text(), true);
}

// "A" stands for the name order and "C" for any other state, also when no option is checked. The
// numbers are those SalgaSuceso stored last.
QString SucesoRegistro::Final() const {
  return QStringLiteral("\r\n,@asamblea=%1\r\n,@suceso=%2\r\n,@orden=").arg(NumeroAsamblea).arg(NumeroSuceso) +
         ModUtil::EncierreEnComillas(opNombre->isChecked() ? QStringLiteral("A") : QStringLiteral("C")) + QStringLiteral("\r\n");
}

QString SucesoRegistro::SucesoRecortado() const { return txSuceso->text().trimmed(); }

bool SucesoRegistro::InicieCorrida(const char* archivo, const QString& columnas, std::int16_t letra) {
  // The engine writes the whole file from the rows, so false tells the caller to print nothing
  // more.
  if (motor.Destino == QLatin1String("ARCHIVO")) {
    motor.GenereArchivo(QStringLiteral("Destino y nombre del archivo ASCII a generar"),
                        txEmisor->text() + QString::fromLatin1(archivo), columnas, QString());
    return false;
  }
  // The size is set before InicioInforme opens the output.
  motor.TamañoLetra = letra;
  if (!motor.InicioInforme()) return false;
  // Column 2 is read from the row that infObtieneDatosInforme left current, so this must run
  // before the caller moves to another row.
  txNombreEmisor->setText(Texto(2));
  motor.ContadorPaginas = 0;
  motor.ImprimioAlgo = false;
  FijePaginas();
  return true;
}

// Type in 3 places, a blank and the identification in 23, or 27 columns in all. The type also
// selects the format of the identification.
QString SucesoRegistro::TipoEIdentificacion() const {
  return Der(Texto(1), 3) + QLatin1Char(' ') + Der(Tipos().IdentificacionConFormato(Texto(1), Texto(4)).trimmed(), 23);
}

QString SucesoRegistro::LineaNota(QString nota, bool sinSaltos, int ancho) {
  // The note is a copy, so taking out its breaks leaves the caller's text as it was.
  if (sinSaltos) nota = nota.remove(QStringLiteral("\r\n")).trimmed();
  return Funciones_Varias::ArmeLineaTresPartes(QStringLiteral("*"), nota, QStringLiteral("*"), ancho);
}

// The first four numbers other than the indent are column numbers of the current row, so this must
// be called before the next row is fetched. The two strings belong to the caller and grow over the
// whole run.
void SucesoRegistro::CierreBeneficiario(int instruccion, int sangriaCuenta, int cuenta, int banco, QString& tipos,
                                        QString& usadas) {
  if (Texto(instruccion).trimmed() == QLatin1String("3"))
    motor.ImprimaLinea(Blancos(sangriaCuenta) + QStringLiteral("CUENTA ") + Texto(cuenta) + QStringLiteral(" EN BANCO ") +
                       Texto(banco));
  AgregueTipo(tipos, Texto(1));
  AgregueInstruccion(usadas, Texto(instruccion));
}

// Does nothing for other destinations. The font is read, changed and set back, so its other
// attributes stay; the caller has to switch bold off again.
void SucesoRegistro::Negrita(bool activa) {
  if (motor.Destino != QLatin1String("IMPRESORA")) return;
  plataforma::Impresora& impresora = plataforma::ImpresoraPrograma();
  QFont letra = impresora.Letra();
  letra.setBold(activa);
  impresora.FijeLetra(letra);
}

QString SucesoRegistro::CodigoPago(const QString& instruccion) {
  return QString::fromLatin1(SucesoRegistro::FormasPago[suceso_registro_cpp::IndicePago(instruccion)][0]);
}

// Each character of usadas must be a digit from 0 to 4, as AgregueInstruccion writes them, because
// it indexes the table directly. "13" lists [EOE] and then [DEP], in the order in which they were
// collected.
QString SucesoRegistro::LeyendaPagos(const QString& prefijo, const QString& usadas) {
  if (usadas.isEmpty()) return prefijo.left(prefijo.size() - 1) + QLatin1Char('.');
  QString texto = prefijo;
  for (QChar indice : usadas) {
    const auto& pago = SucesoRegistro::FormasPago[indice.unicode() - '0'];
    texto += QLatin1Char('[') + QString::fromLatin1(pago[0]) + QStringLiteral("] ") + QString::fromUtf8(pago[1]) +
             QStringLiteral("; ");
  }
  texto.chop(2);
  return texto + QLatin1Char('.');
}

// Stores the index as one digit, so "3" and " 3" count once and all undefined codes share a single
// "0". Blank instructions are skipped before the mapping, which would otherwise turn them into "0"
// as well.
void SucesoRegistro::AgregueInstruccion(QString& usadas, const QString& instruccion) {
  if (instruccion.trimmed().isEmpty()) return;
  const QChar indice(QLatin1Char(static_cast<char>('0' + suceso_registro_cpp::IndicePago(instruccion))));
  if (!usadas.contains(indice)) usadas += indice;
}

// Types are kept in one string with a point before each, such as ".1.2", in order of first
// appearance.
void SucesoRegistro::AgregueTipo(QString& usados, const QString& tipo) {
  const QString pieza = QLatin1Char('.') + tipo;
  if (!usados.contains(pieza)) usados += pieza;
}

QString SucesoRegistro::Proporcion(const ModUtil::NumeroDecimal& parte, const ModUtil::NumeroDecimal& total,
                                   const char* mascara, int ancho) {
  // Cut far past the mask's places, so that the mask's own rounding decides.
  const auto cociente = parte.Divida(total, 20, ModUtil::Redondeo::Trunque);
  // With a total of 0 there is no quotient, and blanks of the same width keep the columns that
  // follow in place.
  return cociente ? Cifra(*cociente, mascara, ancho) : Blancos(ancho);
}
