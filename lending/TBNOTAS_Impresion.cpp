// The printing of the marked notes: pre-printed forms of 80 columns, three notes a page, on the
// printer port, or the same lines on screen. Every source row is read and every total checked
// before the port opens; the notes are flagged as printed only after the port took them all.
#include "lending/TBNOTAS.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/PuertoImpresora.h"
#include "lending/LetrasNota.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"

namespace tbnotas_impresion_cpp {

using ModUtil::NumeroDecimal;

const QString kBlancos80(80, QLatin1Char(' '));
const QString kSaltoPagina = QString(QChar(12));
const QString kFirma =
    QStringLiteral("     Hecho                   Revisado por:                       Aprobado por:");

// Positions in a source row, in the order of the select in ImprimaNotas. They count from 0 and
// result columns from 1, so kMonto, 9 here, is result column 10. A column added to the select has
// to be added here and to the read loop too.
enum Columna { kNota, kFechaNota, kDebCre, kMoneda, kPuesto, kOperacion, kFechaOpe, kMotivo, kDesMotivo, kMonto, kObserva };

QString Getmes(int mes) { return CERUTINA::DevuelvaNombreMes(mes); }

QString Titulo(const QStringList& fila) {
  // Two codes are tested and the rest take the other word: "D" with "01" reads "NOTA DE: DEBITO
  // COLONES", and a different pair of codes reads "NOTA DE: CREDITO DOLARES".
  const bool debito = fila[kDebCre].trimmed() == QLatin1String("D");
  const bool colones = fila[kMoneda].trimmed() == QLatin1String("01");
  return QStringLiteral("NOTA DE: ") + (debito ? QStringLiteral("DEBITO ") : QStringLiteral("CREDITO ")) +
         (colones ? QStringLiteral("COLONES") : QStringLiteral("DOLARES"));
}

// The lines of one run, with the counts the form's layout needs.
struct Hoja {
  TBNOTAS::Destino destino;
  QStringList lineas;
  int notas = 0;
  int lineasNota = 0;  // lines of the current note

  void imprime(const QString& linea) {
    // lineas grows over the whole run, while lineasNota restarts with each note; the fills below
    // depend on both moving together here.
    lineas << linea;
    ++lineasNota;
  }
  // Fills up to a line count and not by a number of lines: with 9 lines written, Rellene(14) adds
  // 5. A note already that long gets none, so a long note pushes the rest down instead of losing
  // lines.
  void Rellene(int hasta, const QString& linea = QString()) {
    while (lineasNota < hasta) imprime(linea);
  }
  void encabezado(const QStringList& fila) {
    ++notas;
    lineasNota = 0;
    const QString f = fila[kFechaNota].trimmed();
    // The select gives the date in style 112, so "20240305" is cut into day "05", month "03",
    // which Getmes turns into its name, and year "2024".
    const QString fecha = QStringLiteral(" Fecha: ") + f.mid(6, 2) + QStringLiteral(" DE ") + Getmes(f.mid(4, 2).toInt()) +
                          QStringLiteral(" DE ") + f.left(4);
    imprime(QStringLiteral("KASTELIA, S.A.") + QString(10, QLatin1Char(' ')) + QStringLiteral("CED. JURIDICA No. 9-876-543210"));
    imprime(QStringLiteral("TELEFONO: 987-65-43 * FAX: 987-6543   ") + Titulo(fila) + QStringLiteral("   No.: ") +
            ModUtil::FormateeConMascara(fila[kNota].trimmed(), QStringLiteral("0000000")));
    imprime(QString());
    imprime(QStringLiteral("SENORES: ") + fila[kPuesto].trimmed() + fecha.rightJustified(30));  // never cut
    imprime(kBlancos80);
    imprime(QStringLiteral("OPERACION   FECHA   CODIGO       DESCRIPCION                           TOTAL"));
  }
  void Detalle(const QStringList& fila) {
    using CERUTINA::AjusteDerecha;
    const QString fecha = fila[kFechaOpe].trimmed();
    // The widths are 9, 8, 6, 4, 41 and 11, in all 79 of the 80 columns. The headings printed by
    // encabezado are placed over them, so a width changed here moves the text away from its
    // heading.
    imprime(AjusteDerecha(ModUtil::FormateeConMascara(fila[kOperacion].trimmed(), QStringLiteral("########")), 9) +
            (fecha == QLatin1String("000101") ? QString(8, QLatin1Char(' ')) : AjusteDerecha(fecha, 8)) +
            AjusteDerecha(fila[kMotivo].trimmed(), 6) + QString(4, QLatin1Char(' ')) +
            CERUTINA::AjusteIzquierda(fila[kDesMotivo].trimmed(), 41) +
            AjusteDerecha(ModUtil::FormateeConMascara(fila[kMonto].trimmed(), QStringLiteral("#,###,##0.00")), 11));
  }
  // Observation, blanks to line 15, the total in words, two blanks (one fewer for each total
  // line beyond two, so the signature keeps its place) and the signature. Answers the total's
  // line count.
  int Cierre(const QString& observacion, const NumeroDecimal& total) {
    // An observation takes two lines, the empty one and its own, out of the 14 that come before
    // the total.
    if (!observacion.trimmed().isEmpty()) {
      imprime(QString());
      imprime(QStringLiteral("   ") + CERUTINA::AjusteIzquierda(observacion.trimmed(), 80));
    }
    Rellene(14, kBlancos80);
    const QStringList lineasTotal = LetrasNota::LineasDelTotal(
        LetrasNota::monto_letras(total), ModUtil::FormateeConMascara(ModUtil::RedondeeDecimal(total, 2), QStringLiteral("#,###,##0.00")));
    for (const QString& l : lineasTotal) imprime(l);
    for (int i = 0; i < 2 - std::max(0, static_cast<int>(lineasTotal.size()) - 2); ++i) imprime(kBlancos80);
    imprime(kFirma);
    return static_cast<int>(lineasTotal.size());
  }
  void EntreNotas() {
    // After the first and second note of a page, the note is filled to 21 lines so the next starts
    // at the same height. After the third, the printer gets a form feed, while the screen gets
    // blanks up to 22 lines.
    if (notas % 3 != 0)
      Rellene(21);
    else if (destino == TBNOTAS::Destino::Impresora)
      lineas << kSaltoPagina;
    else
      Rellene(22, kBlancos80);
  }
};

// The first note that cannot be spoken in words, if any.
QString NotaQueNoCabe(const std::vector<QStringList>& filas) {
  NumeroDecimal total;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    total += ModUtil::LeaNumeroInicial(filas[i][kMonto].trimmed());
    // A note ends at the last row or where the next row has another number. The end test comes
    // first, so filas[i + 1] is not read past the end. For rows 7, 7, 8 the total is checked after
    // the second and the third row.
    if (i + 1 == filas.size() || filas[i + 1][kNota].trimmed() != filas[i][kNota].trimmed()) {
      if (!LetrasNota::CabeEnLetras(total))
        return QStringLiteral("El monto de la nota ") + filas[i][kNota].trimmed() +
               QStringLiteral(" excede el máximo que puede escribirse en letras");
      // Cleared at the end of a note, so amounts do not run over into the next one.
      total = NumeroDecimal();
    }
  }
  return QString();
}

// The port's failure in the words of its kind.
QString FallaAlAbrir(const QString& puerto) {
  const QString destino = ModUtil::DestinoPuertoImpresora(puerto);
  // A destination that is no absolute path, or whose folder does not exist, counts as a missing
  // unit. When the folder is there, as with "/dev/lp0" on most systems, the failure to open is
  // told as denied access.
  if (!destino.startsWith(QLatin1Char('/')) || !QFileInfo(QFileInfo(destino).absolutePath()).isDir())
    return QStringLiteral("Unidad inválida o no lista");
  return QStringLiteral("Acceso denegado");
}

const QString kFallaEscritura = QStringLiteral("Error de entrada/salida en el dispositivo");

}  // namespace tbnotas_impresion_cpp

QStringList TBNOTAS::LineasDeNotas(const std::vector<QStringList>& filas, Destino destino) {
  namespace t = tbnotas_impresion_cpp;
  t::Hoja hoja{destino, {}, 0, 0};
  // Answered before front() is used, which needs at least one row.
  if (filas.empty()) return {};
  // The observation comes with each line of a note because of the join; the one from the note's
  // first row is kept for its closing.
  QString nota = filas.front()[t::kNota].trimmed(), observacion = filas.front()[t::kObserva];
  ModUtil::NumeroDecimal total;
  hoja.encabezado(filas.front());
  for (const QStringList& fila : filas) {
    // Rows of one note must come together, as the select's order by ensures. On a new number the
    // old note is closed and spaced with its own total and observation before the heading of the
    // next restarts the line count.
    if (fila[t::kNota].trimmed() != nota) {
      hoja.Cierre(observacion, total);
      hoja.EntreNotas();
      hoja.encabezado(fila);
      nota = fila[t::kNota].trimmed();
      observacion = fila[t::kObserva];
      total = ModUtil::NumeroDecimal();
    }
    hoja.Detalle(fila);
    total += ModUtil::LeaNumeroInicial(fila[t::kMonto].trimmed());
  }
  // The last note has no successor in the loop to close it, so it is closed here and filled to 21
  // lines, without the form feed of EntreNotas.
  const int lineasTotal = hoja.Cierre(observacion, total);
  hoja.Rellene(21);
  // Three empty lines follow when the number of notes is even and the last total took two lines or
  // more; otherwise four. Two notes ending in a two-line total get 3, while three notes get 4.
  const int finales = hoja.notas % 2 == 0 && lineasTotal >= 2 ? 3 : 4;
  for (int i = 0; i < finales; ++i) hoja.imprime(QString());
  return hoja.lineas;
}

bool TBNOTAS::EscribaEnPuerto(const QByteArray& bytes, QString& error) {
  error = ModUtil::FallaPuertoImpresora(gPuertoImpresora);
  if (!error.isEmpty()) return false;
  std::unique_ptr<QIODevice> puerto = ModUtil::AbraPuertoImpresora(gPuertoImpresora);
  if (!puerto) {
    error = tbnotas_impresion_cpp::FallaAlAbrir(gPuertoImpresora);
    return false;
  }
  // A full count means that the device took the bytes, perhaps into a buffer; the branches below
  // find out whether they got through.
  bool bien = puerto->write(bytes) == bytes.size();
  if (auto* proceso = qobject_cast<QProcess*>(puerto.get())) {
    // The program behind the port sees the end of its input when the channel closes; without it,
    // it could wait for more and not finish.
    proceso->closeWriteChannel();
    // bien stands last in the chain, so the wait takes place even after a short write and the
    // process is not left running unattended.
    bien = proceso->waitForFinished() && proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0 && bien;
  } else if (auto* archivo = qobject_cast<QFileDevice*>(puerto.get())) {
    // flush is asked first because close returns nothing; the error state is then read after
    // closing to catch a failure at that point.
    bien = archivo->flush() && bien;
    archivo->close();
    bien = archivo->error() == QFileDevice::NoError && bien;
  }
  if (!bien) error = tbnotas_impresion_cpp::kFallaEscritura;
  return bien;
}

void TBNOTAS::ImprimaNotas(Destino destino) {
  // Taken once and used for both the select and the later update, so the notes flagged are those
  // that were marked when printing began.
  const QString llaves = LlavesMarcadas();
  if (llaves.isEmpty()) return;
  ModUtil::EjecuteSql(
      QStringLiteral("select n.num_nota, convert(char(8),n.fec_nota,112), n.ind_deb_cre, n.cod_mone, g.nom_pue, "
                     "d.num_ope, convert(char(6),d.fec_ope,12), d.cod_mot, m.des_mot, d.monto, n.observa from "
                     "liquid..LINOTAS n, liquid..LIDENOTA d, liquid..LIMOTINO m, bursatil..GEPUESTO g where n.nemo_pue "
                     "= g.nemo_pue and n.consec_nota = d.consec_nota and d.cod_mot = m.cod_mot and n.consec_nota in ") +
      llaves + QStringLiteral(" order by n.num_nota, d.consec"));
  std::vector<QStringList> filas;
  // The rows are copied out before anything is shown or sent, so the checks below see the complete
  // set. The joins leave out a note without lines, or one whose motive or post is not found.
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 11; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    filas.push_back(fila);
  }
  if (filas.empty()) {
    plataforma::MsgBox(QStringLiteral("No existe información"));
    return;
  }
  // Checked for the screen as well, before the layout, because Cierre has to write each total in
  // words.
  if (const QString excede = tbnotas_impresion_cpp::NotaQueNoCabe(filas); !excede.isEmpty()) {
    plataforma::MsgBox(excede);
    return;
  }
  const QStringList lineas = LineasDeNotas(filas, destino);
  if (destino == Destino::Pantalla) {
    QString texto;
    for (const QString& l : lineas) texto += l + QStringLiteral("\r\n");
    Text1->setPlainText(texto);
    MuestrePantalla(true);
    return;
  }
  QByteArray bytes("\x1bP\r\n");  // ESC P: ten characters an inch
  // toLatin1 gives one byte a character, so the columns counted in characters stay aligned on
  // paper.
  for (const QString& l : lineas) bytes += l.toLatin1() + "\r\n";
  QString error;
  // On a failure the window stays open with its marks and the printed flag is not touched, so the
  // user can try again.
  if (!EscribaEnPuerto(bytes, error)) {
    plataforma::MsgBox(error);
    return;
  }
  // A run from the "Impresas" list is a reprint and needs no update. Refresque keeps this item
  // equal to the one the rows were read for.
  if (cboindimp->currentIndex() == 0)
    ModUtil::EjecuteSql(QStringLiteral("update liquid..LINOTAS set ind_imp = 'S' where consec_nota in ") + llaves);
  close();
}
