// Automatic login and terminal numbers, and the start-up check of the environment.
//
// Every connection carries a terminal id (two digits and the application title) as its
// workstation name; the main window shows the digits after " KTL" in its caption. Instances on
// one machine share the number they find in each other's captions (through the window registry
// of platform/ui); only automatic login allocates a new one, under the company's limit.
#pragma once

#include <QString>

#include "platform/ui/RegistroVentanas.h"

class QWidget;

namespace ModUtil {

// The style mask of the terminal search: visible and bordered.
bool EsVentanaVisible(const plataforma::VentanaRegistrada& ventana);
// Sets gTerminal to the two digits found in another window's caption, or "00"; `desde` is the
// window the search runs from, which is skipped.
QString BusqueNumeroTerminal(const QWidget* desde);
// Appends " KTL" and the first two characters of gTerminal to the window's caption.
void AgregueMarcaTerminal(QWidget* ventanaPrincipal);
// Opens the shared connection from the command line when it asks for automatic login; only a
// login that succeeded marks the window, so one the form login follows leaves one mark.
void IntenteIngresoAutomatico(QWidget* ventanaPrincipal);

// Start-up check: the financial-function library answers, detailed-errors mode from settings.
void VerifiqueAmbiente();

}  // namespace ModUtil
