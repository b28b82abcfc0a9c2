#include "foundation/Funciones_Varias.h"

#include <QAction>
#include <QDate>
#include <QToolBar>
#include <algorithm>

#include "foundation/CERUTINA.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

namespace Funciones_Varias {

bool HayFila() { return ModUtil::ConexionCompartida().SiguienteFila() == -1; }

QString DevuelvaColumna(int n) {
  const std::string_view valor = ModUtil::ConexionCompartida().VistaColumna(n);
  return QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size()));
}

namespace funciones_varias_cpp {

int NumeroONada(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace funciones_varias_cpp

bool NormaliceFecha(QString& fecha, bool permiteVacia) {
  const QString t = fecha.trimmed();
  int dia = 0, mes = 0, anno = 0;
  const int barra = t.indexOf(QLatin1Char('/'));
  if (barra >= 0) {
    dia = funciones_varias_cpp::NumeroONada(t.left(barra));
    const int segunda = t.indexOf(QLatin1Char('/'), barra + 1);
    if (segunda >= 0) {
      mes = funciones_varias_cpp::NumeroONada(t.mid(barra + 1, segunda - barra - 1));
      anno = funciones_varias_cpp::NumeroONada(t.mid(segunda + 1));
    }
  } else if (t.size() == 8) {
    dia = funciones_varias_cpp::NumeroONada(t.left(2));
    mes = funciones_varias_cpp::NumeroONada(t.mid(2, 2));
    anno = funciones_varias_cpp::NumeroONada(t.mid(4));
  }
  if (anno < 0 || mes < 1 || dia < 1) {
    QString resto = t;
    resto.remove(QLatin1Char(' ')).remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (resto.isEmpty() && permiteVacia) {
      fecha = QStringLiteral("  /  /    ");
      return true;
    }
    return false;
  }
  if (anno < 100) anno += anno < 30 ? 2000 : 1900;
  const QDate d(anno, mes, dia);
  if (!d.isValid()) return false;
  fecha = d.toString(QStringLiteral("dd/MM/yyyy"));
  return true;
}

QString ConviertaFechaSql(const QString& fecha) {
  return fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.mid(0, 2);
}

QString CompleteFecha(const QString& fecha) {
  const int n = static_cast<int>(fecha.size());
  if (n >= 10) return fecha.left(10);
  if (n >= 8) return fecha.rightJustified(10, QLatin1Char(' '));
  QString t;
  if (n >= 6) {
    t = fecha.rightJustified(8, QLatin1Char(' '));
  } else {
    t = fecha.rightJustified(6, QLatin1Char(' '));
    t.insert(4, QStringLiteral("20"));
  }
  t.insert(4, QLatin1Char('/'));
  t.insert(2, QLatin1Char('/'));
  return t;
}

bool EsVacio(const QVariant& valor) {
  if (valor.isNull()) return true;
  if (valor.typeId() != QMetaType::QString) return false;
  QString t = valor.toString();
  t.remove(QStringLiteral("\r\n"));
  // Only blanks are trimmed: a tab or a lone line feed is content.
  return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

QString CorteLinea(QString& texto, int ancho) {
  if (texto.isEmpty() || ancho <= 0) return {};
  QString parte = texto.left(ancho);
  if (parte.contains(QLatin1Char(' ')) && texto.size() >= ancho)
    while (!parte.endsWith(QLatin1Char(' '))) parte.chop(1);
  texto.remove(0, parte.size());
  return parte.trimmed();
}

QString ArmeLineaTresPartes(const QString& izquierda, const QString& centro,
                            const QString& derecha, int ancho) {
  QString linea = CERUTINA::Centre(centro, static_cast<std::int16_t>(ancho));
  const QString i = izquierda.left(ancho);
  linea.replace(0, i.size(), i);
  const QString d = derecha.right(ancho);
  linea.replace(linea.size() - d.size(), d.size(), d);
  return linea;
}

QString LiteralSegunTipo(const QString& valor, const QString& tipo, bool paraMostrar) {
  if (tipo == QLatin1String("C")) return ModUtil::EncierreEnComillas(valor.trimmed());
  if (tipo == QLatin1String("N")) return valor.trimmed();
  if (tipo == QLatin1String("L")) {
    // A logical value goes into a statement only as 0 or 1.
    const QString v = valor.trimmed();
    if (paraMostrar || v == QLatin1String("0") || v == QLatin1String("1")) return v;
    return QStringLiteral("null");
  }
  if (tipo == QLatin1String("F")) {
    // A date that reads as one (D/M/YYYY, DDMMYYYY ...) is taken whole; other shapes are
    // completed by their length.
    QString completa = valor.trimmed();
    if (!NormaliceFecha(completa, false)) completa = CompleteFecha(valor);
    return ModUtil::EncierreEnComillas(paraMostrar ? completa : ConviertaFechaSql(completa));
  }
  return {};
}

int IndiceBoton(const QToolBar* barra, const QString& clave) {
  if (!barra) return 0;
  const QString buscada = clave.trimmed().toLower();
  const QList<QAction*> acciones = barra->actions();
  for (int i = 0; i < acciones.size(); ++i)
    if (acciones[i]->objectName().trimmed().toLower() == buscada) return i + 1;
  return -1;
}

QAction* BotonDeClave(const QToolBar* barra, const QString& clave) {
  const int i = IndiceBoton(barra, clave);
  return i > 0 ? barra->actions()[i - 1] : nullptr;
}

void CambieAyudaBoton(const QToolBar* barra, const QString& clave, const QString& ayuda) {
  if (QAction* a = BotonDeClave(barra, clave)) a->setToolTip(ayuda);
}

bool Pregunte(const QString& mensaje, const QString& pregunta, const QString& titulo) {
  const QString texto = mensaje.trimmed() + QStringLiteral(", ¿") + pregunta.trimmed() +
                        QLatin1Char('?');
  return plataforma::MsgBox(texto, plataforma::vbYesNo + plataforma::vbQuestion, titulo) ==
         plataforma::vbYes;
}

}  // namespace Funciones_Varias
