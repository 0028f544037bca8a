#pragma once
// The Italian checks of the program: the check character of a tax code
// (codice fiscale), the check digit of a VAT number (partita IVA) and the VAT
// office that issued it, the Luhn checksum and type of a credit card number,
// and the modulo-97 check of an IBAN. Pure functions, no widgets.

#include <QString>

namespace dossiera {

// True when the 16-character tax code carries the right check character (its
// 16th). Letters a-z count as A-Z. Any other length is not valid, and so is
// a code holding a character outside 0-9 and A-Z (a blank, a hyphen, an
// accented letter). Only the check character is tested: codes whose digits
// were replaced by letters (omocodia) are valid when their check matches.
bool CodFiscValido(const QString &code);

// True for exactly 11 digits 0-9 whose last one is the check digit.
bool PartitaIvaValida(const QString &number);

// The town of the VAT office with that three-digit code ("001" to "102",
// "120", "121"), or an empty text for a code not in the table.
QString UfficioIva(const QString &officeCode);

// The Luhn checksum of the digits among the first 20 characters (blanks,
// hyphens and anything else dropped). 0 when the checksum is wrong or there
// is no digit; otherwise the first digit minus 2: 1 for 3 (Diner's Club,
// American Express, JCB), 2 for 4 (Visa), 3 for 5 (MasterCard), 4 for 6
// (Discover); 0 again for 2, and -2, -1, 5, 6, 7 for the other first digits.
int TipoCarta(const QString &number);

// True when the IBAN, blanks removed, has remainder 1 (ISO 13616).
bool IbanValido(const QString &iban);

// The ISO 13616 remainder of an IBAN: upper-cased, a leading "IBAN" dropped,
// country code and check digits moved to the end, letters turned into
// numbers, and the remainder modulo 97 taken piece by piece so that no
// number longer than nine digits is ever read. 0 when a piece holds anything
// but digits (a blank, a hyphen, an accented letter) or the text is empty.
int IbanResto97(const QString &text);

// Every letter A-Z replaced by its number, A = 10 ... Z = 35; everything
// else (lower-case letters included) left as it is.
QString LettereInNumeri(const QString &text);

// The routing rule of the tax code buttons: true when the text, blanks at
// both ends removed, is not empty and is made of digits 0-9 only (a
// company's tax code is its VAT number), so it goes to the VAT number check
// rather than to the tax code check.
bool CodFiscNumerico(const QString &text);

} // namespace dossiera
