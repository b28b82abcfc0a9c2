/*
 * Gives the operation queries their caller check, row reading, page-key text and grid set-up. The
 * functions keep no state of their own: they work on session parameters, the shell's globals and
 * the current row of the shared connection. Those that run SQL keep one order, execute, step with
 * HayFila, read the columns, then CanceleResultados, so a row must be read before its results are
 * cancelled.
 */
#include "local/queries/ComunConsultas.h"

#include <QComboBox>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ComunConsultas {

QString Llamador::Central() const { return participante ? QString() : gSiglaEmpresa.trimmed(); }

Llamador LeaLlamador() {
  Llamador l{ModUtil::DevuelvaParametro("u"), ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("e")};
  const QString tipo = ModUtil::DevuelvaParametro("i");
  l.participante = tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS");
  // A participant type wins: a PUEST or DEPOS caller is not the exchange even when its company
  // equals gSiglaEmpresa.
  l.bolsa = !l.participante && (l.empresa == gSiglaEmpresa || tipo == QLatin1String("BOLSA"));
  return l;
}

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

bool EsRechazo(int& codigo) {
  // codigo stays untouched when the answer is false, so callers give it a value beforehand.
  if (ModUtil::ConexionCompartida().CantidadColumnas() != 2 || Columna(1).toInt() == 0) return false;
  codigo = Columna(2).toInt();
  return true;
}

QString Ceros(const QString& texto, const QString& mascara) {
  return ModUtil::FormateeConMascara(texto.trimmed(), mascara);
}

QString FechaLlave(const QString& ddmmyyyy) {
  const QString f = ddmmyyyy.trimmed();
  // Eight zeros keep the width of an empty date, so the parts after it in a joined key do not
  // shift.
  return f.isEmpty() ? QStringLiteral("00000000") : Funciones_Varias::ConviertaFechaSql(f);
}

QString CondicionLlave(const QString& expresion, bool primeraPagina, int direccion, const QString& llave) {
  if (primeraPagina) return {};
  // Going back includes the row of the key itself, going forward starts after it. Any direction
  // other than 1 counts as forward.
  return QStringLiteral(" and ") + expresion + (direccion == 1 ? QStringLiteral(" >= ") : QStringLiteral(" > ")) +
         ModUtil::EncierreEnComillas(llave);
}

QString OrdenLlave(const QString& expresion) { return QStringLiteral(" order by ") + expresion; }

QString ArgumentoPagina(bool primeraPagina, const QString& valor) {
  // The word null goes out without quotes; a text value must arrive already quoted.
  return primeraPagina ? QStringLiteral("null") : valor;
}

void PrepareGrilla(plataforma::Cuadricula& grilla, const char* nombre, std::initializer_list<ColumnaGrilla> columnas) {
  grilla.setObjectName(QLatin1String(nombre));
  grilla.FijeColumnas(static_cast<int>(columnas.size()));
  int c = 0;
  for (const ColumnaGrilla& col : columnas) {
    grilla.FijeTituloColumna(c, QString::fromUtf8(col.titulo));
    if (col.formato) grilla.FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(col.formato)));
    ++c;
  }
}

QString NumeroSimple(const QString& texto) {
  QString t = texto.trimmed();
  // Without a point the text is left alone, which keeps the zeros of "100". With one, "7.00" goes
  // through "7." to "7".
  if (!t.contains(QLatin1Char('.'))) return t;
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t.isEmpty() || t == QLatin1String("-") ? QStringLiteral("0") : t;
}

void LeaFechaServidor() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_fecha_hora 112"));
  // Without a row both globals keep their earlier values.
  if (Funciones_Varias::HayFila()) {
    gFechaServidor = Columna(1);
    gHoraServidor = Columna(2);
  }
  ModUtil::CanceleResultados();
}

void Avise(const QString& texto, bool beep) {
  if (beep) plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa);
}

int LleneMonedas(QComboBox& lista) {
  ModUtil::EjecuteSql(QStringLiteral("select cod_mon, des_mon from marbo..CEMONEDA order by cod_mon, des_mon"));
  while (Funciones_Varias::HayFila())
    lista.addItem(CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 2) + QStringLiteral("  ") +
                  CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(2), 15));
  ModUtil::CanceleResultados();
  return lista.count();
}

}  // namespace ComunConsultas
