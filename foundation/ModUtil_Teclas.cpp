#include "foundation/ModUtil_Teclas.h"

#include <QLineEdit>

#include "platform/ui/EnvioTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_teclas_cpp {

constexpr int kRetroceso = 8;
// A line edit's maximum length when none was set.
constexpr int kSinLargoMaximo = 32767;

// The box's text as it would read once the key is applied.
QString TextoTrasTecla(const QLineEdit* caja, int tecla) {
  QString texto = caja->text();
  const bool haySeleccion = caja->hasSelectedText();
  const int inicio = haySeleccion ? caja->selectionStart() : caja->cursorPosition();
  const int largo = haySeleccion ? static_cast<int>(caja->selectedText().size()) : 0;
  if (tecla == kRetroceso) {
    if (haySeleccion) return texto.remove(inicio, largo);
    return inicio > 0 ? texto.remove(inicio - 1, 1) : texto;
  }
  return texto.left(inicio) + QChar(tecla) + texto.mid(inicio + largo);
}

bool CumpleReglas(const QString& texto, int largoMaximo, int decimales, bool negativo) {
  const qsizetype punto = texto.indexOf(QLatin1Char('.'));  // from 0; -1 none
  if (punto >= 0 && decimales == 0) return false;
  const qsizetype p = punto >= 0 ? punto + 1 : texto.size() + 1;  // from 1
  const bool conLargo = largoMaximo > 0 && largoMaximo < kSinLargoMaximo;
  if (conLargo && texto.size() > largoMaximo) return false;
  if (texto.size() - p > decimales) return false;
  if (decimales > 0 && conLargo && p > largoMaximo - decimales) return false;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    const bool valido = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == QLatin1Char('.') && i + 1 == p) ||
                        (c == QLatin1Char('-') && i == 0 && negativo);
    if (!valido) return false;
  }
  return true;
}

void EnvieEnLugarDe(int& tecla, const char* teclas) {
  plataforma::EnvieTeclas(QString::fromLatin1(teclas), false);
  tecla = 0;
}

}  // namespace mod_util_teclas_cpp

void AD(QLineEdit* caja, int& tecla, int banderas) {
  if (tecla == 0) return;
  if (tecla == ',') tecla = '.';
  const int decimales = banderas & ~kPermitaNegativo;
  const bool negativo = (banderas & kPermitaNegativo) != 0;
  if (tecla == '+' ||
      !mod_util_teclas_cpp::CumpleReglas(mod_util_teclas_cpp::TextoTrasTecla(caja, tecla), caja->maxLength(), decimales, negativo)) {
    plataforma::Beep();
    tecla = 0;
  }
}

void AD2(QLineEdit* caja, int& tecla, int banderas) {
  plataforma::MsgBox(QStringLiteral("AD2 obsoleto; use AD"), plataforma::vbExclamation,
                     QStringLiteral("Error interno"));
  AD(caja, tecla, banderas);
}

void FiltreTeclaCodigo(int& tecla) {
  if (tecla == ' ') {
    tecla = '_';
    return;
  }
  tecla = QChar(tecla).toUpper().unicode();
}

void SignosComoTab(int& tecla) {
  if (tecla == '+') mod_util_teclas_cpp::EnvieEnLugarDe(tecla, "{TAB}");
  else if (tecla == '-') mod_util_teclas_cpp::EnvieEnLugarDe(tecla, "+{TAB}");
}

void MasComoTab(int& tecla) {
  if (tecla == '+') mod_util_teclas_cpp::EnvieEnLugarDe(tecla, "{TAB}");
}

void SignosComoEnter(int& tecla) {
  if (tecla == '+') mod_util_teclas_cpp::EnvieEnLugarDe(tecla, "{ENTER}");
  else if (tecla == '-') mod_util_teclas_cpp::EnvieEnLugarDe(tecla, "+{TAB}");
}

}  // namespace ModUtil
