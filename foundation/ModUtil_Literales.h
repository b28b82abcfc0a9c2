// SQL literals and stored-procedure call text. Every value a screen puts into a statement goes
// through one of these, so that no typed text can change what the statement does.
#pragma once

#include <QString>
#include <cstdint>

class QAbstractButton;
class QLineEdit;

extern std::int16_t gModoMantenimiento;  // 1 insert, 2 delete, 3 change; 0 at start
extern QString gMarcaTiempo;              // row version of the record being changed

namespace ModUtil {

QString EncierreEnComillas(const QString& texto);
QString DupliqueApostrofes(const QString& texto);
// A number literal, or "null" for an empty text or one that is not a number.
QString FormateeNumeroSql(const QString& texto);
// The literal of an 8-byte row version, or "null" when the text is not one.
QString FormateeTimestamp(const QString& texto);
// For a value read from the server that a statement carries bare: the trimmed text when it is
// a whole number (an optional sign and digits) or a row version (16 hexadecimal digits), else
// empty, and the caller sends nothing.
QString EnteroSql(const QString& texto);
QString VersionSql(const QString& texto);
QString TextoAHexadecimal(const QString& texto);
QString FormateeBinario(const QString& texto);
// Trims and upper-cases the caller's text; empty when it is not pairs of hexadecimal digits.
QString HexadecimalATexto(QString& texto);
void NormaliceHexCaja(QLineEdit* caja);
QString NormaliceArgumentos(const QString& texto);
QString CombineCondiciones(const QString& primera, const QString& segunda);
bool EjecuteSpMantenimiento(QString& tabla, QString& argumentos);
void BusqueMarcaTiempo();
void TituloBotonCancelar(QAbstractButton* boton);
void TituloBotonAccion(QAbstractButton* boton);

// Server column type codes.
int TipoLlevaComillas(std::int16_t tipo);
int TipoComparable(std::int16_t tipo);
bool EsTipoNumerico(std::int16_t tipo);
bool EsTipoFecha(std::int16_t tipo);
bool EsTipoFechaHora(std::int16_t tipo);

}  // namespace ModUtil
