/*
 * Runs a custody report, either the certificate of one operation or the macro certificate of a
 * depositant, and writes it line by line to the destination chosen. GenereCertificado resets the
 * state, prepares the destination, has Sentencia check the parameters and build the procedure
 * call, and hands the rows to Produzca. Each row passes through group closing, subtotals,
 * accumulation and printing, in that order, with the levels custody, sub-custody and account
 * nested. The layouts number their columns differently, so `macro_` decides which are read. The
 * row read by the last HayFila is shared by the helpers, and `corrida_` is valid only while
 * GenereCertificado runs.
 */
#include "local/queries/CorridaCertificado.h"

#include <QDate>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/movements/PanelOperacion.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "shell/GlobalesConsola.h"

namespace corrida_certificado_cpp {

using ModUtil::NumeroDecimal;

// Width of rules, centred lines and justified paragraphs, also handed to gAnchoInforme; the column
// widths in the total lines add up to it.
constexpr int kAncho = 130;
// The page checks compare the line counter with this less 3, so a new heading comes once the
// counter passes 87.
constexpr int kLargoPagina = 90;
constexpr std::int16_t kAnchoEncabezado = 132;
const char* const kMascaraTotal = "#,###,###,###,##0.00";
const char* const kMascaraNumero = "###########0";

// Trimmed, so padding in a column does not make two equal group keys look different in Agrupe.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Con(const QString& texto, const char* mascara) {
  return ModUtil::FormateeConMascara(texto, QString::fromLatin1(mascara));
}
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
QString Izquierda(const QString& texto, int ancho) { return CERUTINA::AjusteIzquierda(texto, std::int16_t(ancho)); }
QString Derecha(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, std::int16_t(ancho)); }
QString Centrada(const QString& texto) { return CERUTINA::Centre(texto, kAncho); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Regla() { return QString(kAncho, QLatin1Char('_')); }
// The mask is 20 characters long, as wide as the column, so amounts of different size stay aligned
// on the right.
QString Total(const NumeroDecimal& valor) {
  return Derecha(ModUtil::FormateeConMascara(valor, QString::fromLatin1(kMascaraTotal)), 20);
}
// Text that does not read as a whole number gives 0, which AcumuleFila takes as "no such number".
qlonglong Entero(int columna) { return Con(Columna(columna), kMascaraNumero).toLongLong(); }
bool Vacio(const QString& texto) { return texto.trimmed().isEmpty(); }
// DD/MM/YYYY as YYYYMMDD.
QString Aaaammdd(const QString& f) { return f.mid(6, 4) + f.mid(3, 2) + f.left(2); }
// Text that is not a YYYYMMDD date gives an invalid QDate, not an error.
QDate Dia(const QString& aaaammdd) { return QDate::fromString(aaaammdd, QStringLiteral("yyyyMMdd")); }

// Puts the normal pointer back before the message, because GenereCertificado has set the hourglass
// by then. Returns nothing, so Sentencia can join it with a comma to the empty result it returns.
void Avise(const char* texto) {
  plataforma::Beep();
  plataforma::FijePuntero(plataforma::vbDefault);
  plataforma::MsgBox(QString::fromUtf8(texto), plataforma::vbExclamation, gNombreEmpresa);
}

// Certificate rows of a title that keeps its value, with the exchange rates found.
bool ConMantenimiento() { return Columna(16) == QLatin1String("S") && Columna(18).toInt() == 0; }

// One more blank after each blank, pass after pass, until the line is `ancho` long.
QString Ensanche(QString linea, int ancho, int pasadas) {
  // Stops at the width or after the passes allowed, whichever comes first. "a b c" to width 8 in
  // two passes: the first gives "a  b  c" (7), the second adds one blank in the first gap (8) and
  // ends.
  for (int pasada = 0; pasada < pasadas && linea.size() < ancho; ++pasada) {
    bool cambio = false;
    for (qsizetype i = 0; i < linea.size() && linea.size() < ancho; ++i) {
      if (linea[i] != QLatin1Char(' ')) continue;
      linea.insert(i + 1, QLatin1Char(' '));
      // Steps over the blank just inserted; otherwise the same gap would take all the filling.
      ++i;
      cambio = true;
    }
    // A line without blanks cannot grow, so further passes would change nothing.
    if (!cambio) break;
  }
  return linea;
}

}  // namespace corrida_certificado_cpp

// Callers of these two types query with their own company as depositant, whatever the parameters
// say.
bool CorridaCertificado::Llamador::Participante() const {
  return tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS");
}
// Participant types are ruled out first, so a participant whose company equals gSiglaEmpresa still
// counts as a participant.
bool CorridaCertificado::Llamador::Bolsa() const {
  return !Participante() && (empresa == gSiglaEmpresa || tipo == QLatin1String("BOLSA"));
}

// Breaks the text at blanks into lines of at most `ancho` and widens each broken line; the last
// piece is left as it is. `p` is a position counted from 1 that walks back from the right edge
// until it meets a blank.
QStringList CorridaCertificado::ImprimaParrafo(QString texto, int ancho) {
  QStringList lineas;
  // Starts one past the width, since a blank there leaves a full line: with 130, a blank at 131
  // gives a line of exactly 130.
  qsizetype p = std::min<qsizetype>(texto.size(), ancho + 1);  // from 1
  while (texto.size() > 1) {
    if (p < 1) break;  // no blank to break at: the text stays whole
    if (texto[p - 1] != QLatin1Char(' ')) {
      --p;
    } else {
      const QString linea = texto.left(p - 1);
      texto = texto.mid(p);
      // The blank at `p` is dropped from both pieces. With width 130 and a blank at 121, the line
      // has 120 characters and gets up to 9 widening passes.
      lineas << corrida_certificado_cpp::Ensanche(linea, ancho, int(ancho - p));
      if (texto.size() >= ancho + 1) p = ancho + 1;
    }
    // What fits in the width is the last line and is not widened. A text that is short from the
    // start also ends here, usually on the first turn.
    if (texto.size() < ancho + 1) {
      lineas << texto;
      return lineas;
    }
  }
  // Reached when no blank was found, or when the text has at most one character; an empty text
  // gives one empty line.
  lineas << texto;
  return lineas;
}

// Takes DD/MM/YYYY by position: 05/03/2020 becomes "05 DE ", the name of month 3, and " DE 2020".
QString CorridaCertificado::FechaEnLetras(const QString& f) {
  return f.left(2) + QStringLiteral(" DE ") + CERUTINA::DevuelvaNombreMes(f.mid(3, 2).toInt()) +
         QStringLiteral(" DE ") + f.mid(6, 4);
}

// Checks the parameters and builds the call in one pass, so the first failed check decides the
// message. An empty result means nothing is to be run; some refusals show a message and others are
// silent. May rewrite `p.fecha`.
std::optional<QString> CorridaCertificado::Sentencia(Parametros& p) {
  using corrida_certificado_cpp::Avise, corrida_certificado_cpp::Aaaammdd, corrida_certificado_cpp::Dia, corrida_certificado_cpp::Literal, corrida_certificado_cpp::Vacio;
  const Llamador& l = p.llamador;
  // Set again only for a date that fails validation, which lets GenereCertificado tell that
  // refusal from the others.
  fechaRechazada_ = false;
  if (p.macro && !l.Bolsa() && !l.Participante()) return std::nullopt;
  const QString depositante = l.Participante() ? l.empresa : p.depositante;
  // The name decides, not the code: a depositant code without a name, or without a branch, counts
  // as no depositant.
  const bool sinDepositante = Vacio(p.nombreDepositante) || Vacio(p.sucursal);
  const QString quien = Literal(depositante) + QLatin1Char(',') + Literal(p.sucursal.trimmed()) + QLatin1Char(',');
  const bool sinCuenta = Vacio(p.cuenta);
  // The account box holds two parts of three characters, sent as separate arguments: "001002" goes
  // as 001 and 002.
  const QString cuenta = Literal(p.cuenta.left(3).trimmed()) + QLatin1Char(',') + Literal(p.cuenta.mid(3, 3).trimmed());
  if (!p.macro) {
    if (Vacio(p.operacion)) return Avise("Debe digitar el Número de operación !!!"), std::nullopt;
    if (p.fechaOperacion.isEmpty()) return Avise("Debe seleccionar la fecha de Operación !!!"), std::nullopt;
    // The exchange may ask for an operation without a depositant, and nulls are sent. A
    // participant needs name and branch, and any other caller gets nothing.
    if (!l.Bolsa() && (!l.Participante() || sinDepositante)) return std::nullopt;
    return QStringLiteral("exec marbo..sp_CUST_certificados  ") + (sinDepositante ? QStringLiteral("null, null, ") : quien) +
           Literal(p.operacion) + QLatin1Char(',') + Literal(Aaaammdd(p.fechaOperacion.trimmed())) +
           (sinCuenta ? QStringLiteral(", Null, Null ") : QLatin1Char(',') + cuenta) + QLatin1Char(',') +
           Literal(l.usuario);
  }
  // Here the depositant is required of everyone, the exchange included, and its absence gives no
  // message.
  if (sinDepositante) return std::nullopt;
  QString sql = QStringLiteral("exec marbo..sp_CUST_maccertif_custod  ") + quien;
  // Custody and sub-custody go together: if either is empty both are sent as Null. The code is
  // taken from the first five characters of each text.
  sql += Vacio(p.custodia) || Vacio(p.subcustodia)
             ? QStringLiteral("Null,Null,")
             : Literal(p.custodia.left(5).trimmed()) + QLatin1Char(',') + Literal(p.subcustodia.left(5).trimmed()) +
                   QLatin1Char(',');
  sql += sinCuenta ? QStringLiteral("Null,Null,") : cuenta + QLatin1Char(',');
  if (p.monedaItem.isEmpty()) return Avise("Debe Seleccionar el tipo de Moneda !!!"), std::nullopt;
  sql += Literal(p.monedaItem.left(2).trimmed()) + QLatin1Char(',');
  if (p.fecha.isEmpty()) return Avise("Debe Digitar la fecha !!!"), std::nullopt;
  // Validation works on a copy, so a refused date leaves `p.fecha` as it was. The accepted one is
  // stored back because the macro heading prints it.
  QString fecha = p.fecha;
  if (!CERUTINA::ValideFechaTexto(fecha)) {
    fechaRechazada_ = true;
    return std::nullopt;
  }
  p.fecha = fecha;
  const QDate dia = Dia(Aaaammdd(fecha)), servidor = Dia(gFechaServidor.trimmed());
  // Exactly 7 days before the server's date is still accepted; 8 is refused.
  if (dia.daysTo(servidor) > 7)
    return Avise("No se permite Fecha siete días menor a la de hoy, favor corrija la fecha digitada"), std::nullopt;
  // Both sides are YYYYMMDD, where the order of the text is the order of the dates.
  if (Aaaammdd(fecha) > gFechaServidor.trimmed())
    return Avise("No se permite Fecha mayor a la de hoy, favor corrija la fecha digitada"), std::nullopt;
  return sql + Literal(Aaaammdd(fecha)) + QLatin1Char(',') + Literal(l.usuario);
}

// Clears all that a previous run left, so one object can serve several runs. `nuevoBloque_` starts
// true so that the first row opens an account block.
void CorridaCertificado::Reinicie() {
  nuevoBloque_ = true;
  linea_.clear();
  cuenta_ = subcustodia_ = custodia_ = Nivel();
  total_ = Montos();
  subtotales_ = {};
  encabezado_ = {};
  plazo_.clear(), vencimientoPlazo_.clear(), nombreEncabezado_.clear();
  paginas = lineas = 0;
}

CorridaCertificado::Fin CorridaCertificado::GenereCertificado(Parametros& p) {
  // Must come before Sentencia, which measures its date limits against gFechaServidor.
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  const QString servidor = gFechaServidor.trimmed();
  // Turns YYYYMMDD into DDMMYYYY; the certificate heading cuts it again by these positions.
  hoy_ = servidor.mid(6, 2) + servidor.mid(4, 2) + servidor.left(4);
  plataforma::FijePuntero(plataforma::vbHourglass);
  Reinicie();
  macro_ = p.macro;
  CorridaClasica corrida(p.destino, PalabrasError::Proceso);
  // The run counts directly in this object's `paginas` and `lineas`, which is how the page checks
  // see the current line.
  corrida.ContadorPaginas = &paginas;
  corrida.ContadorLineas = &lineas;
  corrida.LineasEnBlancoVisor = 0;
  corrida.PregunteReintento = CorridaClasica::PregunteReintentoImpresora;
  corrida_ = &corrida;
  // Stays so unless the block below reaches its end or the date is rejected; a refused parameter
  // or an empty result also ends as Detenido.
  Fin fin = Fin::Detenido;
  corrida.Ejecute([&] {
    if (p.destino == QLatin1String("IMPRESORA"))
      corrida.PrepareImpresora(CorridaClasica::Letra::DelInforme, CorridaClasica::Orden::DialogoPrimero);
    else
      corrida.PrepareDestino();
    lineas = paginas = 0;
    gAnchoInforme = corrida_certificado_cpp::kAncho;
    const auto sql = Sentencia(p);
    if (!sql) {
      plataforma::FijePuntero(plataforma::vbDefault);
      if (fechaRechazada_) fin = Fin::FechaRechazada;
      return;
    }
    ModUtil::EjecuteSql(*sql);
    plataforma::FijePuntero(plataforma::vbHourglass);
    // This call also brings in the first row, so Produzca starts with a row already current.
    if (!Funciones_Varias::HayFila()) {
      plataforma::Beep();
      plataforma::FijePuntero(plataforma::vbDefault);
      plataforma::MsgBox(
          QStringLiteral("No hay información para ese Depositante, con las caracteristicas especificadas!!!"),
          plataforma::vbExclamation, gNombreEmpresa);
      return;
    }
    Produzca(p);
    fin = Fin::Completo;
  });
  // The run is a local object, so the pointer must not outlive this call.
  corrida_ = nullptr;
  ModUtil::CanceleResultados();
  plataforma::FijePuntero(plataforma::vbDefault);
  return fin;
}

// Expects the first row already read. Reads the rest itself, one at the end of each turn, so the
// loop body works on a current row.
void CorridaCertificado::Produzca(const Parametros& p) {
  using corrida_certificado_cpp::Columna;
  if (!macro_ && Columna(16) == QLatin1String("S")) {
    const QString aviso = PanelOperacion::AvisoTipoCambio(Columna(18).toInt(), Columna(19));
    if (!aviso.isEmpty()) {
      plataforma::Beep();
      plataforma::MsgBox(aviso, plataforma::vbExclamation, gNombreEmpresa);
    }
  }
  // Seeds the keys with the first row, so Agrupe sees no change there and no empty subtotals are
  // printed ahead of it.
  custodia_.llave = Columna(7);
  subcustodia_.llave = Columna(8);
  cuenta_.llave = Columna(9) + Columna(10);
  // Kept from the first row because the closing text needs the term data after the rows have run
  // out. In the macro layout columns 14 and 15 hold the account description instead.
  if (!macro_) {
    plazo_ = Columna(14);
    vencimientoPlazo_ = Columna(15);
    nombreEncabezado_ = Columna(22);
  }
  if (macro_)
    LleneEncabezadoMacro(p);
  else
    LleneEncabezadoCertificado();
  Encabece();
  do {
    // Closing comes before accumulating: the amount of a row that opens a group must not enter the
    // subtotals of the group it ends.
    Agrupe();
    ImprimaSubtotales();
    AcumuleFila();
    if (nuevoBloque_) {
      nuevoBloque_ = false;
      ImprimaBloqueCuenta();
    } else {
      ImprimaDetalle();
    }
  } while (Funciones_Varias::HayFila());
  ImprimaCierre(p);
  SaltePagina();
  plataforma::FijePuntero(plataforma::vbDefault);
  corrida_->Termine();
}

// Remembers the line so that ImprimaBloqueCuenta can tell whether a rule was the last thing
// written. With `cuente` false the line is written without counting it.
void CorridaCertificado::Escriba(const QString& linea, bool cuente) {
  linea_ = linea;
  corrida_->Escriba(linea, cuente);
}

void CorridaCertificado::Encabece() {
  corrida_->Encabece(QStringLiteral("CERTIMAC"), encabezado_, corrida_certificado_cpp::kAnchoEncabezado);
}

// The titles follow the field widths of LineaDetalle, so a change in one needs the same in the
// other: "EMISO-INSTR" spans two fields of 5 and the blank between them.
QString CorridaCertificado::LineaTitulos() const {
  QString l = QStringLiteral("EMISO-INSTR") + QLatin1Char(' ') + QStringLiteral("   OPERACION") + QLatin1Char(' ') +
              QStringLiteral("      TITULO") + QLatin1Char(' ') + QStringLiteral("AMORTIZACION") + QLatin1Char(' ') +
              QStringLiteral("       CUPON") + QLatin1Char(' ') + QStringLiteral("   TASA") + QLatin1Char(' ') +
              QStringLiteral("FEC. VENC.") + corrida_certificado_cpp::Blancos(9) + QStringLiteral("VALOR FACIAL") +
              QLatin1Char(' ') + QStringLiteral(" PREMIO");
  // Depends on the current row, as the matching amount in LineaDetalle does.
  if (!macro_ && corrida_certificado_cpp::ConMantenimiento()) l += QStringLiteral(" MANTENIMIENTO VALOR");
  return l;
}

QString CorridaCertificado::LineaDetalle() const {
  using corrida_certificado_cpp::Columna, corrida_certificado_cpp::Con, corrida_certificado_cpp::ConMantenimiento, corrida_certificado_cpp::Derecha, corrida_certificado_cpp::kMascaraNumero, corrida_certificado_cpp::kMascaraTotal;
  using ModUtil::NumeroDecimal;
  const auto campo = [](const QString& texto, int ancho) { return Derecha(texto, ancho) + QLatin1Char(' '); };
  // Tested at two decimals though printed with three: a rate that shows as 0.00 is left blank.
  const bool sinTasa = ModUtil::LeaNumero(Con(Columna(13), "0.00")).value_or(NumeroDecimal()).EsCero();
  const QString vence = Columna(5);
  // 01/01/1900 stands for no due date and prints as blanks.
  const bool sinVencimiento = vence.isEmpty() || vence == QLatin1String("01/01/1900");
  QString l = campo(Columna(11), 5) + campo(Columna(12), 5) + campo(Con(Columna(1), kMascaraNumero), 12) +
              campo(Con(Columna(2), kMascaraNumero), 12) + campo(Con(Columna(3), kMascaraNumero), 12) +
              campo(Con(Columna(4), kMascaraNumero), 12) + campo(sinTasa ? QString() : Con(Columna(13), "##0.000"), 7) +
              campo(sinVencimiento ? QString() : vence, 10) + campo(Con(Columna(6), kMascaraTotal), 20) +
              Derecha(Con(Columna(macro_ ? 16 : 24), "##0.000"), 7);
  if (macro_) return l;
  l += QLatin1Char(' ');
  if (ConMantenimiento()) l += Derecha(Con(Columna(17), "##,###,###,##0.00"), 18);
  return l;
}

// Closes the groups the current row leaves, building the subtotal texts of the levels closed.
void CorridaCertificado::Agrupe() {
  using corrida_certificado_cpp::Columna;
  // Position 0 takes the group names; 1 to 3 take titles, coupons and amortisations, the same
  // order as the amounts in Montos.
  subtotales_ = {QString(), QStringLiteral("Tot Tit:"), QStringLiteral("Tot Cup:"), QStringLiteral("Tot Amo:")};
  const QString custodia = Columna(7), subcustodia = Columna(8), cuenta = Columna(9) + Columna(10);
  const auto cierreCuenta = [this] { CierreNivel(cuenta_, QStringLiteral("Cuenta : "), QString(8, ' '), 6); };
  const auto cierreSub = [this] { CierreNivel(subcustodia_, QStringLiteral("Sub Custodia : "), QString(12, ' '), 5); };
  // A change in an outer level also closes the inner ones, even if their codes are equal, since
  // the same account under another custody is another group. Closing goes from the inside out,
  // which sets the left-to-right order of the subtotals. Rows must come sorted by these keys: a
  // key that returns later opens a new group.
  if (custodia != custodia_.llave) {
    cierreCuenta(), cierreSub();
    CierreNivel(custodia_, QStringLiteral("Custodia : "), QString(), 5);
  } else if (subcustodia != subcustodia_.llave) {
    cierreCuenta(), cierreSub();
  } else if (cuenta != cuenta_.llave) {
    cierreCuenta();
  } else {
    // Empty texts are the sign for ImprimaSubtotales to print nothing.
    subtotales_ = {};
    return;
  }
  // Only after closing, because CierreNivel prints the old keys.
  custodia_.llave = custodia, subcustodia_.llave = subcustodia, cuenta_.llave = cuenta;
  nuevoBloque_ = true;
}

// Appends one level to the four subtotal lines and zeroes its amounts for the next group. The
// level is recognised by its address, so it must be one of the three members. The account takes
// 13+9+6+8 = 36 columns in the name line and 8+20+8 = 36 in the amount lines, so the sub-custody
// starts level in all four.
void CorridaCertificado::CierreNivel(Nivel& nivel, const QString& rotulo, const QString& tras, int ancho) {
  const bool esCuenta = &nivel == &cuenta_;
  subtotales_[0] += (esCuenta ? corrida_certificado_cpp::Blancos(13) : QString()) + rotulo +
                    corrida_certificado_cpp::Izquierda(nivel.llave, ancho) + tras;
  const QString tras8 = &nivel == &custodia_ ? QString() : corrida_certificado_cpp::Blancos(8);
  for (int i = 0; i < 3; ++i) subtotales_[i + 1] += corrida_certificado_cpp::Total(nivel.montos[i]) + tras8;
  nivel.montos = Montos();
}

void CorridaCertificado::ImprimaSubtotales() {
  // One blank text is enough to skip the whole set, so subtotals appear complete or not at all.
  for (const QString& t : subtotales_)
    if (corrida_certificado_cpp::Vacio(t)) return;
  Escriba(QString());
  for (const QString& t : subtotales_) Escriba(t);
  Escriba(corrida_certificado_cpp::Regla());
}

// Puts the row in one class by which of its numbers are present, and adds its face value to the
// grand total and the three open levels. Title 15, amortisation 0 and coupon 3 give class 1,
// coupons.
void CorridaCertificado::AcumuleFila() {
  using corrida_certificado_cpp::Columna, corrida_certificado_cpp::Con, corrida_certificado_cpp::Entero;
  using ModUtil::NumeroDecimal;
  const qlonglong titulo = Entero(2), amortizacion = Entero(3), cupon = Entero(4);
  int clase = -1;
  if (titulo > 0 && amortizacion == 0 && cupon == 0)
    clase = 0;
  else if (titulo > 0 && amortizacion == 0 && cupon > 0)
    clase = 1;
  else if (titulo > 0 && amortizacion > 0 && cupon == 0)
    clase = 2;
  // Holds for a row without a title number, or with both amortisation and coupon.
  if (clase < 0) return;  // printed, counted in no total
  const NumeroDecimal monto = ModUtil::LeaNumero(Con(Columna(6), "#############0.00")).value_or(NumeroDecimal());
  for (Montos* m : {&total_, &cuenta_.montos, &subcustodia_.montos, &custodia_.montos}) (*m)[clase] += monto;
}

// Opens an account: its names, the column titles and the first row's detail. Later rows of the
// account go through ImprimaDetalle.
void CorridaCertificado::ImprimaBloqueCuenta() {
  using corrida_certificado_cpp::Blancos, corrida_certificado_cpp::Columna, corrida_certificado_cpp::Con, corrida_certificado_cpp::Derecha, corrida_certificado_cpp::Izquierda, corrida_certificado_cpp::Regla;
  if (lineas > corrida_certificado_cpp::kLargoPagina - 3) SaltoDeHoja(6, true);
  // Avoids a double rule: the fifth character of the last line tells whether it was one, as after
  // subtotals or a page change with titles. Nor is it written when the counter stands at 10.
  if (!(linea_.size() >= 5 && linea_[4] == QLatin1Char('_')) && lineas != 10) Escriba(Regla());
  QString titulo = QStringLiteral("CUSTODIA  SUB-CUSTODIA  CUENTA  DESCRIPCION DE LA CUENTA     ");
  const QString emision = Columna(19);
  // 19000101 stands for no issue date; any other is turned from YYYYMMDD into DD/MM/YYYY.
  if (!macro_ && !emision.isEmpty() && emision != QLatin1String("19000101"))
    titulo += QStringLiteral("    FECHA DE EMISION: ") + emision.mid(6, 2) + QLatin1Char('/') + emision.mid(4, 2) +
              QLatin1Char('/') + emision.left(4);
  Escriba(titulo);
  // Read without trimming, so blanks at the joint of the two description halves are kept.
  const auto cruda = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
  const QString descripcion = macro_ ? cruda(14) + cruda(15) : cruda(20) + cruda(21);
  Escriba(QLatin1Char(' ') + Izquierda(Columna(7), 5) + Blancos(7) + Izquierda(Columna(8), 5) + Blancos(6) +
          Derecha(Con(Columna(9) + Columna(10), "000000"), 6) + Blancos(2) + Izquierda(descripcion, 60) + Blancos(7));
  Escriba(QString());
  Escriba(LineaTitulos());
  Escriba(Regla());
  Escriba(LineaDetalle());
}

void CorridaCertificado::ImprimaDetalle() {
  VerifiquePagina();
  Escriba(LineaDetalle());
}

void CorridaCertificado::VerifiquePagina() {
  if (lineas > corrida_certificado_cpp::kLargoPagina - 3) SaltoDeHoja(5, true);
}

// Empty lines and the heading again, without a printer page: the counter restarts with them.
void CorridaCertificado::SaltoDeHoja(int vacias, bool conTitulos) {
  for (int i = 0; i < vacias; ++i) Escriba(QString(), false);
  Encabece();
  Escriba(QString());
  // The grand totals ask for no titles, since no detail rows follow them.
  if (!conTitulos) return;
  Escriba(LineaTitulos());
  Escriba(corrida_certificado_cpp::Regla());
}

// Uses the date as Sentencia left it, so it must run after it.
void CorridaCertificado::LleneEncabezadoMacro(const Parametros& p) {
  using corrida_certificado_cpp::Centrada;
  const QString& item = p.monedaItem;
  // The name is what follows the first blank: "01 ABC" gives code 01 and name ABC. An item without
  // a blank prints an empty name.
  const qsizetype blanco = item.indexOf(QLatin1Char(' '));
  encabezado_ = {QStringLiteral("MACROCERTIFICADO DE CUSTODIA NO NEGOCIABLE"),
                 FechaEnLetras(p.fecha),
                 Centrada(QStringLiteral("DETALLE DE LOS TITULOS VALORES QUE RECIBIMOS PARA CUSTODIA Y ADMINISTRACION")),
                 Centrada(p.nombreDepositante),
                 Centrada(QStringLiteral("Codigo de Moneda : ") + item.left(2) + QStringLiteral(", Moneda : ") +
                          (blanco < 0 ? QString() : item.mid(blanco)))};
}

void CorridaCertificado::LleneEncabezadoCertificado() {
  using corrida_certificado_cpp::Centrada;
  encabezado_ = {QStringLiteral("CONSTANCIA DE CERTIFICADO DE CUSTODIA NO NEGOCIABLE"),
                 FechaEnLetras(hoy_.left(2) + QLatin1Char('/') + hoy_.mid(2, 2) + QLatin1Char('/') + hoy_.mid(4)),
                 Centrada(QStringLiteral("DETALLE DE LOS TITULOS VALORES QUE RECIBIMOS PARA CUSTODIA Y ADMINISTRACION")),
                 Centrada(nombreEncabezado_)};
}

// The last groups have no following row to reveal a change, so all three levels are closed here
// without comparing keys.
void CorridaCertificado::ImprimaCierre(const Parametros& p) {
  subtotales_ = {QString(), QStringLiteral("Tot Tit:"), QStringLiteral("Tot Cup:"), QStringLiteral("Tot Amo:")};
  CierreNivel(cuenta_, QStringLiteral("Cuenta : "), QString(8, ' '), 6);
  CierreNivel(subcustodia_, QStringLiteral("Sub Custodia : "), QString(12, ' '), 5);
  CierreNivel(custodia_, QStringLiteral("Custodia : "), QString(), 5);
  Escriba(QString());
  for (const QString& t : subtotales_) Escriba(t);
  if (macro_)
    ImprimaTotalesMacro();
  else
    ImprimaTotalesCertificado(p);
}

// The left texts differ in length but each amount starts after 110 columns: 88+17+5 for titles,
// 7+29+52+17+5 for coupons, 81+24+5 for amortisations. With the 20 of the amount each line fills
// the 130.
void CorridaCertificado::ImprimaTotales() {
  using corrida_certificado_cpp::Blancos, corrida_certificado_cpp::Regla, corrida_certificado_cpp::Total;
  if (lineas > corrida_certificado_cpp::kLargoPagina - 3) SaltoDeHoja(5, false);
  Escriba(Regla());
  Escriba(Blancos(88) + QStringLiteral(" Total Titulos : ") + Blancos(5) + Total(total_[0]));
  Escriba(Blancos(7) + QStringLiteral(" T    O    T   A   L   E   S ") + Blancos(52) + QStringLiteral(" Total Cupones : ") +
          Blancos(5) + Total(total_[1]));
  Escriba(Blancos(81) + QStringLiteral(" Total Amortizaciones : ") + Blancos(5) + Total(total_[2]));
  Escriba(QString());
}

void CorridaCertificado::ImprimaTotalesMacro() {
  ImprimaTotales();
  ImprimaParrafo(QStringLiteral("LOS TITULOS VALORES ARRIBA DESCRITOS ESTAN CUSTODIADOS EN LA ") + gNombreEmpresa.toUpper());
  Escriba(corrida_certificado_cpp::Centrada(QStringLiteral("*** Fin del Reporte ***")));
}

void CorridaCertificado::ImprimaTotalesCertificado(const Parametros& p) {
  using corrida_certificado_cpp::Con;
  ImprimaTotales();
  Escriba(QStringLiteral("EL MONTO DE INTERESES DE TITULOS FLUCTUANTES ESTAN SUJETOS A VARIACION "));
  const QString empresa = gNombreEmpresa.toUpper();
  ImprimaParrafo(QStringLiteral("LOS TITULOS VALORES ARRIBA DESCRITOS ESTAN CUSTODIADOS EN LA ") + empresa);
  // The repurchase paragraph needs both the term operation and its due date, as kept from the
  // first row.
  if (!plazo_.isEmpty() && !vencimientoPlazo_.isEmpty())
    ImprimaParrafo(QStringLiteral("LA OPERACION ES DE RECOMPRA, NO PUEDE SALIR DE ") + empresa +
                   QStringLiteral(", LA OPERACION DE GARANTIA ES : ") + Con(p.operacion, "############") +
                   QStringLiteral(", EL TIPO DE GARANTIA ES: IMPLICITA, LA OPERACION A PLAZO : ") +
                   Con(plazo_, "############") + QStringLiteral("  , EL VENCIMIENTO DEL PLAZO ES: ") +
                   corrida_certificado_cpp::Derecha(vencimientoPlazo_, 10));
  Escriba(corrida_certificado_cpp::Centrada(QStringLiteral("*** Fin del Reporte ***")));
}

// The paragraph counts as one line, however many it takes.
void CorridaCertificado::ImprimaParrafo(const QString& texto) {
  for (const QString& l : ImprimaParrafo(texto, corrida_certificado_cpp::kAncho)) Escriba(l, false);
  ++lineas;
}

void CorridaCertificado::SaltePagina() { corrida_->SaltePagina(); }
