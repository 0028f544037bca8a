// The check functions against vectors worked out by hand and with a separate
// script (never with the functions themselves).

#include "checks/Checks.h"

#include <QTest>

using namespace dossiera;

// Qt Test data-driven fixture: for each private slot pair, the runner first calls the _data slot
// to build a table of named rows, then calls the slot of the same base name once per row. That
// slot reads the row's columns with QFETCH by column name. No state is shared between slots, and
// each row is checked on its own.
class TestChecks : public QObject {
    Q_OBJECT

private slots:
    void taxCode_data();
    void taxCode();
    void vatNumber_data();
    void vatNumber();
    void officesOfValidNumbers_data();
    void officesOfValidNumbers();
    void unknownOffice_data();
    void unknownOffice();
    void cardType_data();
    void cardType();
    void ibanValid_data();
    void ibanValid();
    void ibanRemainder_data();
    void ibanRemainder();
    void lettersToNumbers_data();
    void lettersToNumbers();
    void taxCodeRouting_data();
    void taxCodeRouting();
};

void TestChecks::taxCode_data()
{
    // Column names and types must match the QFETCH calls in taxCode exactly, or the fetch fails at
    // run time.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    // Worked by hand: odd positions 1, 3, …, 15 hold A or 0, each worth 1 on the odd-position
    // scale, giving 8. Even positions holding A or 0 are worth 0. The sum 8 modulo 26 selects the
    // ninth letter, I.
    QTest::newRow("all A, check I") << QStringLiteral("AAAAAA00A00A000I") << true;
    QTest::newRow("all A, check A") << QStringLiteral("AAAAAA00A00A000A") << false;
    QTest::newRow("lower case") << QStringLiteral("aaaaaa00a00a000i") << true;
    // Same code as the Rossi row in mixed case, so the check must ignore letter case throughout,
    // not only in the check character.
    QTest::newRow("mixed case") << QStringLiteral("RssMra85t10a562s") << true;
    QTest::newRow("Rossi") << QStringLiteral("RSSMRA85T10A562S") << true;
    // Only the check character differs from the valid Rossi row, so a false here shows the last
    // character is really compared.
    QTest::newRow("Rossi, check T") << QStringLiteral("RSSMRA85T10A562T") << false;
    QTest::newRow("Bianchi") << QStringLiteral("BNCGNN70E41F205G") << true;
    QTest::newRow("Verdi") << QStringLiteral("VRDLGU99H61L219P") << true;
    QTest::newRow("all Z") << QStringLiteral("ZZZZZZ99Z99Z999R") << true;
    QTest::newRow("Martini") << QStringLiteral("MRTMTT25D09F205Z") << true;
    QTest::newRow("all L") << QStringLiteral("LLLLLL00L00L000M") << true;
    // Omocodia: digits replaced by letters from the right, check recomputed.
    QTest::newRow("omocodia 1") << QStringLiteral("RSSMRA85T10A56NH") << true;
    // From the rows, the digit-to-letter pairs used here are 0→L, 1→M, 2→N, 5→R, 6→S, 8→U. Each
    // step replaces one more digit from the right and computes a new check letter.
    QTest::newRow("omocodia 2") << QStringLiteral("RSSMRA85T10A5SNT") << true;
    QTest::newRow("omocodia 3") << QStringLiteral("RSSMRA85T10ARSNO") << true;
    QTest::newRow("omocodia 4") << QStringLiteral("RSSMRA85T1LARSNR") << true;
    QTest::newRow("omocodia 5") << QStringLiteral("RSSMRA85TMLARSNC") << true;
    QTest::newRow("omocodia 6") << QStringLiteral("RSSMRA8RTMLARSNO") << true;
    QTest::newRow("omocodia 7") << QStringLiteral("RSSMRAURTMLARSNL") << true;
    // Bianchi adds the pairs 4→Q and 7→T in the seventh row, so together the omocodia rows cover
    // several pairs beyond those in the Rossi series.
    QTest::newRow("omocodia 3, Bianchi") << QStringLiteral("BNCGNN70E41FNLRB") << true;
    QTest::newRow("omocodia 7, Bianchi") << QStringLiteral("BNCGNNTLEQMFNLRN") << true;
    // The first omocodia form with Rossi's original check S. Swapping 2 for N changes the weighted
    // sum, so the old letter no longer matches.
    QTest::newRow("omocodia, old check kept") << QStringLiteral("RSSMRA85T10A56NS") << false;
    // The check character is always a letter.
    QTest::newRow("digit as check") << QStringLiteral("AAAAAA00A00A0000") << false;
    // Length must be exactly 16. Both 15 and 17 characters are rejected, even when the first 16 of
    // the 17 form a valid code.
    QTest::newRow("15 characters") << QStringLiteral("AAAAAA00A00A000") << false;
    QTest::newRow("17 characters") << QStringLiteral("RSSMRA85T10A562SX") << false;
    // A null QString, so the empty input goes through the same length rule.
    QTest::newRow("empty") << QString() << false;
    // Characters outside 0-9 and A-Z: never valid, even where a table lookup
    // would add nothing (":" between 9 and A, "-" as an even-position A).
    QTest::newRow("colon") << QStringLiteral("A:AAAA00A00A000I") << false;
    QTest::newRow("hyphen") << QStringLiteral("A-AAAA00A00A000I") << false;
    // The blank replaces an odd-position A, so only the character-set rule can reject it.
    QTest::newRow("inner blank") << QStringLiteral("A AAAA00A00A000I") << false;
    // À is a Latin-1 letter outside A–Z. Accepting it via a case-folding or isLetter test would
    // fail this row.
    QTest::newRow("accented letter") << QStringLiteral("AÀAAAA00A00A000I") << false;
    // Sixteen characters with a blank as the check position, rejected like a digit check would be.
    QTest::newRow("trailing blank") << QStringLiteral("AAAAAA00A00A000 ") << false;
}

void TestChecks::taxCode()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    // CodFiscValido returns a plain bool. Each row also checks, by its length and character-set
    // cases, that no input is trimmed or cleaned before checking.
    QCOMPARE(CodFiscValido(code), valid);
}

void TestChecks::vatNumber_data()
{
    // One column of text and the expected result of PartitaIvaValida.
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");

    // Worked by hand: digits in odd places 1, 3, 5, 7, 0 sum to 16. Digits in even places 2, 4, 6,
    // 0, 1 are doubled to 4, 8, 12, 0, 2, with 12 reduced by 9 to 3, summing to 17. The total is
    // 33, so the check digit is (10 − 3) mod 10 = 7.
    QTest::newRow("Torino") << QStringLiteral("12345670017") << true;
    // Office code 120 sits outside the 001–102 run. This row confirms the check digit alone
    // decides validity, whatever the office part holds.
    QTest::newRow("code 120") << QStringLiteral("12345671205") << true;
    QTest::newRow("wrong check") << QStringLiteral("12345670010") << false;
    // All zeros sum to 0, so the check digit is (10 − 0) mod 10 = 0. The number passes, since this
    // function applies only the arithmetic check.
    QTest::newRow("all zero") << QStringLiteral("00000000000") << true;
    // Odd places 0, 2, 4, 6, 8 sum to 20. Even places 1, 3, 5, 7, 9 double to 2, 6, 10→1, 14→5,
    // 18→9, summing to 23. The total 43 gives check 7, so the trailing 0 of the next row fails.
    QTest::newRow("01234567897") << QStringLiteral("01234567897") << true;
    QTest::newRow("01234567890") << QStringLiteral("01234567890") << false;
    // The lone 1 sits in an even place. Doubled it gives 2, so the check is 10 − 2 = 8.
    QTest::newRow("00000000018") << QStringLiteral("00000000018") << true;
    // Odd places give 5 × 9 = 45. Even places give 18 reduced to 9, five times, for 45. The total
    // 90 needs check 0, so ending in 9 fails.
    QTest::newRow("99999999990") << QStringLiteral("99999999990") << true;
    QTest::newRow("99999999999") << QStringLiteral("99999999999") << false;
    QTest::newRow("10 digits") << QStringLiteral("1234567001") << false;
    QTest::newRow("12 digits") << QStringLiteral("123456700170") << false;
    QTest::newRow("empty") << QString() << false;
    // A letter, a blank or an Arabic-Indic digit in any place rejects the number. Only ASCII 0–9
    // count as digits, and nothing is trimmed.
    QTest::newRow("letter") << QStringLiteral("1234567001A") << false;
    QTest::newRow("blank") << QStringLiteral(" 2345670017") << false;
    QTest::newRow("non-Latin digit") << QStringLiteral("1234567001\u0667") << false;
}

void TestChecks::vatNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(PartitaIvaValida(number), valid);
}

// Each row's number carries its own check digit, so every office code appears inside a number that
// PartitaIvaValida accepts.
void TestChecks::officesOfValidNumbers_data()
{
    // A valid number for every office in the table; digits 8 to 10 name it.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("office");

    // Changing digit 10 alters the doubled even-place sum. For 002 the even places give 4 + 8 + 3
    // + 0 + 4 = 19, with the odd sum 16 making 35, so the check digit becomes 5.
    QTest::newRow("office 001") << QStringLiteral("12345670017") << QStringLiteral("Torino");
    QTest::newRow("office 002") << QStringLiteral("12345670025") << QStringLiteral("Vercelli");
    QTest::newRow("office 003") << QStringLiteral("12345670033") << QStringLiteral("Novara");
    QTest::newRow("office 004") << QStringLiteral("12345670041") << QStringLiteral("Cuneo");
    QTest::newRow("office 005") << QStringLiteral("12345670058") << QStringLiteral("Asti");
    QTest::newRow("office 006") << QStringLiteral("12345670066") << QStringLiteral("Alessandria");
    QTest::newRow("office 007") << QStringLiteral("12345670074") << QStringLiteral("Aosta");
    QTest::newRow("office 008") << QStringLiteral("12345670082") << QStringLiteral("Imperia");
    QTest::newRow("office 009") << QStringLiteral("12345670090") << QStringLiteral("Savona");
    QTest::newRow("office 010") << QStringLiteral("12345670108") << QStringLiteral("Genova 1");
    QTest::newRow("office 011") << QStringLiteral("12345670116") << QStringLiteral("La Spezia");
    QTest::newRow("office 012") << QStringLiteral("12345670124") << QStringLiteral("Varese");
    QTest::newRow("office 013") << QStringLiteral("12345670132") << QStringLiteral("Como");
    QTest::newRow("office 014") << QStringLiteral("12345670140") << QStringLiteral("Sondrio");
    QTest::newRow("office 015") << QStringLiteral("12345670157") << QStringLiteral("Milano 1");
    QTest::newRow("office 016") << QStringLiteral("12345670165") << QStringLiteral("Bergamo");
    QTest::newRow("office 017") << QStringLiteral("12345670173") << QStringLiteral("Brescia 1");
    QTest::newRow("office 018") << QStringLiteral("12345670181") << QStringLiteral("Pavia");
    QTest::newRow("office 019") << QStringLiteral("12345670199") << QStringLiteral("Cremona");
    QTest::newRow("office 020") << QStringLiteral("12345670207") << QStringLiteral("Mantova");
    QTest::newRow("office 021") << QStringLiteral("12345670215") << QStringLiteral("Bolzano");
    QTest::newRow("office 022") << QStringLiteral("12345670223") << QStringLiteral("Trento");
    QTest::newRow("office 023") << QStringLiteral("12345670231") << QStringLiteral("Verona");
    QTest::newRow("office 024") << QStringLiteral("12345670249") << QStringLiteral("Vicenza");
    QTest::newRow("office 025") << QStringLiteral("12345670256") << QStringLiteral("Belluno");
    QTest::newRow("office 026") << QStringLiteral("12345670264") << QStringLiteral("Treviso");
    QTest::newRow("office 027") << QStringLiteral("12345670272") << QStringLiteral("Venezia");
    QTest::newRow("office 028") << QStringLiteral("12345670280") << QStringLiteral("Padova");
    QTest::newRow("office 029") << QStringLiteral("12345670298") << QStringLiteral("Rovigo");
    QTest::newRow("office 030") << QStringLiteral("12345670306") << QStringLiteral("Udine");
    QTest::newRow("office 031") << QStringLiteral("12345670314") << QStringLiteral("Gorizia");
    QTest::newRow("office 032") << QStringLiteral("12345670322") << QStringLiteral("Trieste");
    QTest::newRow("office 033") << QStringLiteral("12345670330") << QStringLiteral("Piacenza");
    QTest::newRow("office 034") << QStringLiteral("12345670348") << QStringLiteral("Parma");
    QTest::newRow("office 035") << QStringLiteral("12345670355") << QStringLiteral("Reggio Emilia");
    QTest::newRow("office 036") << QStringLiteral("12345670363") << QStringLiteral("Modena");
    QTest::newRow("office 037") << QStringLiteral("12345670371") << QStringLiteral("Bologna 1");
    QTest::newRow("office 038") << QStringLiteral("12345670389") << QStringLiteral("Ferrara");
    QTest::newRow("office 039") << QStringLiteral("12345670397") << QStringLiteral("Ravenna");
    QTest::newRow("office 040") << QStringLiteral("12345670405") << QStringLiteral("Forlì");
    QTest::newRow("office 041") << QStringLiteral("12345670413") << QStringLiteral("Pesaro");
    QTest::newRow("office 042") << QStringLiteral("12345670421") << QStringLiteral("Ancona");
    QTest::newRow("office 043") << QStringLiteral("12345670439") << QStringLiteral("Macerata");
    QTest::newRow("office 044") << QStringLiteral("12345670447") << QStringLiteral("Ascoli Piceno");
    QTest::newRow("office 045") << QStringLiteral("12345670454") << QStringLiteral("Massa Carrara");
    QTest::newRow("office 046") << QStringLiteral("12345670462") << QStringLiteral("Lucca");
    QTest::newRow("office 047") << QStringLiteral("12345670470") << QStringLiteral("Pistoia");
    QTest::newRow("office 048") << QStringLiteral("12345670488") << QStringLiteral("Firenze 1");
    QTest::newRow("office 049") << QStringLiteral("12345670496") << QStringLiteral("Livorno");
    QTest::newRow("office 050") << QStringLiteral("12345670504") << QStringLiteral("Pisa");
    QTest::newRow("office 051") << QStringLiteral("12345670512") << QStringLiteral("Arezzo");
    QTest::newRow("office 052") << QStringLiteral("12345670520") << QStringLiteral("Siena");
    QTest::newRow("office 053") << QStringLiteral("12345670538") << QStringLiteral("Grosseto");
    QTest::newRow("office 054") << QStringLiteral("12345670546") << QStringLiteral("Perugia");
    QTest::newRow("office 055") << QStringLiteral("12345670553") << QStringLiteral("Terni");
    QTest::newRow("office 056") << QStringLiteral("12345670561") << QStringLiteral("Viterbo");
    QTest::newRow("office 057") << QStringLiteral("12345670579") << QStringLiteral("Rieti");
    QTest::newRow("office 058") << QStringLiteral("12345670587") << QStringLiteral("Roma 1");
    QTest::newRow("office 059") << QStringLiteral("12345670595") << QStringLiteral("Latina");
    QTest::newRow("office 060") << QStringLiteral("12345670603") << QStringLiteral("Frosinone");
    QTest::newRow("office 061") << QStringLiteral("12345670611") << QStringLiteral("Caserta");
    QTest::newRow("office 062") << QStringLiteral("12345670629") << QStringLiteral("Benevento");
    QTest::newRow("office 063") << QStringLiteral("12345670637") << QStringLiteral("Napoli 1");
    QTest::newRow("office 064") << QStringLiteral("12345670645") << QStringLiteral("Avellino");
    QTest::newRow("office 065") << QStringLiteral("12345670652") << QStringLiteral("Salerno");
    QTest::newRow("office 066") << QStringLiteral("12345670660") << QStringLiteral("Aquila");
    QTest::newRow("office 067") << QStringLiteral("12345670678") << QStringLiteral("Teramo");
    QTest::newRow("office 068") << QStringLiteral("12345670686") << QStringLiteral("Pescara");
    QTest::newRow("office 069") << QStringLiteral("12345670694") << QStringLiteral("Chieti");
    QTest::newRow("office 070") << QStringLiteral("12345670702") << QStringLiteral("Campobasso");
    QTest::newRow("office 071") << QStringLiteral("12345670710") << QStringLiteral("Foggia");
    QTest::newRow("office 072") << QStringLiteral("12345670728") << QStringLiteral("Bari");
    QTest::newRow("office 073") << QStringLiteral("12345670736") << QStringLiteral("Taranto");
    QTest::newRow("office 074") << QStringLiteral("12345670744") << QStringLiteral("Brindisi");
    QTest::newRow("office 075") << QStringLiteral("12345670751") << QStringLiteral("Lecce");
    QTest::newRow("office 076") << QStringLiteral("12345670769") << QStringLiteral("Potenza");
    QTest::newRow("office 077") << QStringLiteral("12345670777") << QStringLiteral("Matera");
    QTest::newRow("office 078") << QStringLiteral("12345670785") << QStringLiteral("Cosenza");
    QTest::newRow("office 079") << QStringLiteral("12345670793") << QStringLiteral("Catanzaro");
    QTest::newRow("office 080") << QStringLiteral("12345670801") << QStringLiteral("Reggio Calabria");
    QTest::newRow("office 081") << QStringLiteral("12345670819") << QStringLiteral("Trapani");
    QTest::newRow("office 082") << QStringLiteral("12345670827") << QStringLiteral("Palermo");
    QTest::newRow("office 083") << QStringLiteral("12345670835") << QStringLiteral("Messina");
    QTest::newRow("office 084") << QStringLiteral("12345670843") << QStringLiteral("Agrigento");
    QTest::newRow("office 085") << QStringLiteral("12345670850") << QStringLiteral("Caltanissetta");
    QTest::newRow("office 086") << QStringLiteral("12345670868") << QStringLiteral("Enna");
    QTest::newRow("office 087") << QStringLiteral("12345670876") << QStringLiteral("Catania");
    QTest::newRow("office 088") << QStringLiteral("12345670884") << QStringLiteral("Ragusa");
    QTest::newRow("office 089") << QStringLiteral("12345670892") << QStringLiteral("Siracusa");
    QTest::newRow("office 090") << QStringLiteral("12345670900") << QStringLiteral("Sassari");
    QTest::newRow("office 091") << QStringLiteral("12345670918") << QStringLiteral("Nuoro");
    QTest::newRow("office 092") << QStringLiteral("12345670926") << QStringLiteral("Cagliari");
    QTest::newRow("office 093") << QStringLiteral("12345670934") << QStringLiteral("Pordenone");
    QTest::newRow("office 094") << QStringLiteral("12345670942") << QStringLiteral("Isernia");
    QTest::newRow("office 095") << QStringLiteral("12345670959") << QStringLiteral("Oristano");
    QTest::newRow("office 096") << QStringLiteral("12345670967") << QStringLiteral("Monza (Milano 2)");
    QTest::newRow("office 097") << QStringLiteral("12345670975") << QStringLiteral("Prato (Firenze 2)");
    QTest::newRow("office 098") << QStringLiteral("12345670983") << QStringLiteral("Brescia 2");
    QTest::newRow("office 099") << QStringLiteral("12345670991") << QStringLiteral("Chiavari (Genova 2)");
    QTest::newRow("office 100") << QStringLiteral("12345671007") << QStringLiteral("Roma 2");
    QTest::newRow("office 101") << QStringLiteral("12345671015") << QStringLiteral("Bologna 2");
    QTest::newRow("office 102") << QStringLiteral("12345671023") << QStringLiteral("Napoli 2");
    // Codes 120 and 121 give the same names as 101 and 102, so the lookup can map two codes to one
    // office.
    QTest::newRow("office 120") << QStringLiteral("12345671205") << QStringLiteral("Bologna 2");
    QTest::newRow("office 121") << QStringLiteral("12345671213") << QStringLiteral("Napoli 2");
}

void TestChecks::officesOfValidNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, office);
    // Validity is asserted before the lookup, so a mistyped vector fails here instead of producing
    // a misleading office mismatch.
    QVERIFY(PartitaIvaValida(number));
    // mid(7, 3) takes the characters at indices 7–9, i.e. digits 8 to 10. For 12345670017 that is
    // "001".
    QCOMPARE(UfficioIva(number.mid(7, 3)), office);
}

void TestChecks::unknownOffice_data()
{
    QTest::addColumn<QString>("code");

    // These codes all expect an empty name. The list covers the gaps 000, 103–119 and 122 and
    // above, codes of the wrong length, and codes with padding blanks, which are not trimmed. The
    // ternary gives the empty code a readable row name.
    for (const char *code : {"000", "103", "110", "119", "122", "999", "1", "01", "0001", " 001",
                             "001 ", "", "abc"})
        QTest::newRow(code[0] ? code : "empty") << QString::fromLatin1(code);
}

void TestChecks::unknownOffice()
{
    QFETCH(QString, code);
    // An unknown code is reported by an empty QString, not by an error, so callers must test
    // isEmpty.
    QVERIFY(UfficioIva(code).isEmpty());
}

void TestChecks::cardType_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("type");

    // In every row with a passing checksum, the expected result is the first digit minus 2, so 4
    // gives 2, 5 gives 3 and 6 gives 4.
    QTest::newRow("Visa") << QStringLiteral("4111111111111111") << 2;
    QTest::newRow("MasterCard") << QStringLiteral("5500000000000004") << 3;
    QTest::newRow("Discover") << QStringLiteral("6011111111111117") << 4;
    QTest::newRow("American Express") << QStringLiteral("378282246310005") << 1;
    QTest::newRow("Diner's Club") << QStringLiteral("30569309025904") << 1;
    QTest::newRow("JCB") << QStringLiteral("3530111333300000") << 1;
    // Any first digit 3 gives 1 regardless of the second digit, as the Diners, JCB and Amex rows
    // also show.
    QTest::newRow("3, second digit 2") << QStringLiteral("32000000000002") << 1;
    QTest::newRow("3, second digit 9") << QStringLiteral("39000000000005") << 1;
    // Checksum of "42": the 4 is doubled to 8, plus 2 is 10, which is divisible by 10, so even a
    // two-digit number passes with no length test.
    QTest::newRow("42, no length test") << QStringLiteral("42") << 2;
    // Blanks and hyphens are skipped before the checksum, so spaced and grouped forms give the
    // same result as the packed number.
    QTest::newRow("blanks") << QStringLiteral("4111 1111 1111 1111") << 2;
    QTest::newRow("hyphens") << QStringLiteral("4111-1111-1111-1111") << 2;
    // A failing checksum gives 0, the same value as a passing number starting with 2 in the next
    // row. A 0 result alone cannot tell these cases apart.
    QTest::newRow("wrong checksum") << QStringLiteral("4111111111111112") << 0;
    QTest::newRow("starts with 2") << QStringLiteral("2221000000000009") << 0;
    // "18": 1 doubled is 2, plus 8 is 10, which passes. The first digit 1 gives 1 − 2 = −1.
    QTest::newRow("18") << QStringLiteral("18") << -1;
    // "0" sums to 0 and passes, so the result is 0 − 2 = −2.
    QTest::newRow("single 0") << QStringLiteral("0") << -2;
    // Input with no digit at all gives 0, the same as a failed checksum.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("no digit") << QStringLiteral("abc-def") << 0;
    // First digits 0 to 9, each with its own check digit.
    QTest::newRow("first 0") << QStringLiteral("0123456789012347") << -2;
    QTest::newRow("first 1") << QStringLiteral("1123456789012345") << -1;
    QTest::newRow("first 2") << QStringLiteral("2123456789012343") << 0;
    QTest::newRow("first 3") << QStringLiteral("3123456789012341") << 1;
    QTest::newRow("first 4") << QStringLiteral("4123456789012349") << 2;
    QTest::newRow("first 5") << QStringLiteral("5123456789012346") << 3;
    QTest::newRow("first 6") << QStringLiteral("6123456789012344") << 4;
    QTest::newRow("first 7") << QStringLiteral("7123456789012342") << 5;
    QTest::newRow("first 8") << QStringLiteral("8123456789012340") << 6;
    QTest::newRow("first 9") << QStringLiteral("9123456789012348") << 7;
    // Only the first 20 characters count.
    QTest::newRow("30 digits, first 20 right")
        << QStringLiteral("444444444444444444441234567890") << 2;
    // The first 20 characters are 18 fives then 0 and 3. From the right: 3, then 0 doubled, then
    // nine plain 5s (45) and nine doubled 5s (10→1 each, 9). The total 57 fails, so the result is
    // 0.
    QTest::newRow("30 digits, only the whole right")
        << QStringLiteral("555555555555555555031234567890") << 0;
    // The limit counts characters before blanks are dropped. The first 20 are "4111 1111 1111 1111
    // ", so 1234 is never read and the valid Visa digits give 2.
    QTest::newRow("blanks inside the first 20")
        << QStringLiteral("4111 1111 1111 1111 1234") << 2;
}

void TestChecks::cardType()
{
    QFETCH(QString, number);
    QFETCH(int, type);
    // TipoCarta returns an int. The cases above fix both the checksum outcome and the first-digit
    // mapping through that single value.
    QCOMPARE(TipoCarta(number), type);
}

void TestChecks::ibanValid_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");

    // The standard IBAN rule: the rearranged number modulo 97 must equal 1. The remainder rows
    // below show the same figures.
    QTest::newRow("Italian") << QStringLiteral("IT60X0542811101000000123456") << true;
    QTest::newRow("Italian, last digit off") << QStringLiteral("IT60X0542811101000000123457") << false;
    QTest::newRow("Italian, check digits off") << QStringLiteral("IT61X0542811101000000123456") << false;
    QTest::newRow("lower case") << QStringLiteral("it60x0542811101000000123456") << true;
    // Blanks are removed and a leading "IBAN", with or without a blank, is stripped before the
    // check. Hyphens are not removed, so the hyphen row fails.
    QTest::newRow("inner blanks") << QStringLiteral("IT60 X054 2811 1010 0000 0123 456") << true;
    QTest::newRow("leading IBAN") << QStringLiteral("IBAN IT60 X054 2811 1010 0000 0123 456") << true;
    QTest::newRow("leading IBAN, packed") << QStringLiteral("IBANIT60X0542811101000000123456") << true;
    QTest::newRow("leading iban, lower") << QStringLiteral("iban it60x0542811101000000123456") << true;
    QTest::newRow("hyphen") << QStringLiteral("IT60-X054-2811-1010-0000-0123-456") << false;
    QTest::newRow("accented letter") << QStringLiteral("IT60X0542811101000000123È56") << false;
    QTest::newRow("France, 27") << QStringLiteral("FR1420041010050500013M02606") << true;
    QTest::newRow("Monaco, 27") << QStringLiteral("MC5811222000010123456789030") << true;
    QTest::newRow("San Marino, 27") << QStringLiteral("SM86U0322509800000000270100") << true;
    QTest::newRow("Britain") << QStringLiteral("GB82WEST12345698765432") << true;
    QTest::newRow("Germany") << QStringLiteral("DE89370400440532013000") << true;
    // After the leading IBAN is stripped, 23 characters remain, a full Israeli IBAN, so the prefix
    // is removed from a 27-character input too.
    QTest::newRow("Israel with IBAN, 27") << QStringLiteral("IBANIL620108000000099999999") << true;
    // A bank code that spells IBAN inside a real IBAN is kept.
    QTest::newRow("IBAN inside") << QStringLiteral("GB77IBAN12345698765432") << true;
    QTest::newRow("empty") << QString() << false;
    // Stripping leaves nothing, which is rejected like the empty input.
    QTest::newRow("IBAN alone") << QStringLiteral("IBAN") << false;
}

void TestChecks::ibanValid()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    // IbanValido returns a bool, so these rows check the stripping rules and the remainder test
    // together.
    QCOMPARE(IbanValido(iban), valid);
}

void TestChecks::ibanRemainder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");

    // IbanResto97 rearranges and converts the text itself, taking input as it stands without
    // stripping. A correct IBAN gives 1.
    QTest::newRow("valid") << QStringLiteral("IT60X0542811101000000123456") << 1;
    // The last BBAN digit is followed by six digits from "IT60" (18, 29, 60). Adding 1 there adds
    // 10^6, and 10^6 ≡ 27 (mod 97), so the remainder is 1 + 27 = 28.
    QTest::newRow("last digit off") << QStringLiteral("IT60X0542811101000000123457") << 28;
    QTest::newRow("lower case") << QStringLiteral("it60x0542811101000000123456") << 1;
    // With check digits 00 the remainder is 38. The standard rule 98 − 38 = 60 gives back the
    // check digits of the valid row.
    QTest::newRow("check digits 00") << QStringLiteral("IT00X0542811101000000123456") << 38;
    // X→33 becomes Y→34 at the front, with 28 digits after it. 10^28 ≡ 3^14 ≡ 93 (mod 97), so the
    // remainder is 1 + 93 = 94.
    QTest::newRow("Y for X") << QStringLiteral("IT60Y0542811101000000123456") << 94;
    // With fewer than four characters the rearrangement leaves "12" unchanged, and 12 mod 97 = 12.
    QTest::newRow("two digits") << QStringLiteral("12") << 12;
    // 40 nines equal 10^40 − 1. 10^40 ≡ 3^20 ≡ 91 (mod 97), giving 90. At 40 digits the value
    // exceeds any 64-bit integer, so this passes only if the remainder is not computed from a
    // single whole-number conversion.
    QTest::newRow("40 nines") << QString(40, u'9') << 90;
    // The 22 letters become 44 digits and the two 9s add 2, for 46 digits: also longer than a
    // 64-bit integer can hold.
    QTest::newRow("46 digits from letters") << (QStringLiteral("ZZ99") + QString(20, u'Z')) << 73;
    QTest::newRow("empty") << QString() << 0;
    // Any character outside 0–9 and A–Z, including a blank, gives 0. Since a valid IBAN gives 1, 0
    // never passes for valid.
    QTest::newRow("hyphen") << QStringLiteral("IT60-X0542811101000000123456") << 0;
    QTest::newRow("inner blank") << QStringLiteral("IT60 X0542811101000000123456") << 0;
}

void TestChecks::ibanRemainder()
{
    QFETCH(QString, text);
    QFETCH(int, remainder);
    // The expected remainders were computed outside these functions, so a change to the
    // rearrangement or conversion shows up here as well as in ibanValid.
    QCOMPARE(IbanResto97(text), remainder);
}

void TestChecks::lettersToNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numbers");

    // Each upper-case letter becomes a two-digit value, with A = 10 through Z = 35, so every
    // letter adds exactly two characters.
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("10");
    QTest::newRow("Z") << QStringLiteral("Z") << QStringLiteral("35");
    QTest::newRow("AZ") << QStringLiteral("AZ") << QStringLiteral("1035");
    QTest::newRow("alphabet") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                              << QStringLiteral("1011121314151617181920212223242526272829303132333435");
    // The IBAN after its first four characters are moved to the end: X→33, I→18, T→29, with digits
    // copied unchanged. This is the string whose remainder is 1.
    QTest::newRow("rearranged IBAN") << QStringLiteral("X0542811101000000123456IT60")
                                     << QStringLiteral("330542811101000000123456182960");
    QTest::newRow("digits") << QStringLiteral("0123456789") << QStringLiteral("0123456789");
    // Lower-case and other characters are passed through unconverted, so callers must upper-case
    // and validate first.
    QTest::newRow("lower case kept") << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("accent kept") << QStringLiteral("À-") << QStringLiteral("À-");
    QTest::newRow("empty") << QString() << QString();
}

void TestChecks::lettersToNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, numbers);
    // Compared as strings, so output length and order are checked as well as the digit values.
    QCOMPARE(LettereInNumeri(text), numbers);
}

void TestChecks::taxCodeRouting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vatNumber");

    // CodFiscNumerico checks only the form of the text, not its checksum. Any run of ASCII digits
    // is routed to the numeric branch.
    QTest::newRow("VAT number") << QStringLiteral("01234567897") << true;
    QTest::newRow("any digits") << QStringLiteral("0123") << true;
    // Blanks at either end are ignored, but blanks between digits are not, as the inner-blank row
    // shows.
    QTest::newRow("digits in blanks") << QStringLiteral("  0123 ") << true;
    QTest::newRow("empty") << QString() << false;
    // Trimming leaves nothing, and an empty result is not numeric.
    QTest::newRow("blanks only") << QStringLiteral("   ") << false;
    QTest::newRow("tax code") << QStringLiteral("RSSMRA85T10A562S") << false;
    QTest::newRow("digits and a letter") << QStringLiteral("0123A") << false;
    QTest::newRow("inner blank") << QStringLiteral("01 23") << false;
    QTest::newRow("hyphen") << QStringLiteral("01-23") << false;
    // Arabic-Indic one and two are not accepted as digits, matching the VAT number check.
    QTest::newRow("non-Latin digits") << QStringLiteral("\u0661\u0662") << false;
}

void TestChecks::taxCodeRouting()
{
    QFETCH(QString, text);
    QFETCH(bool, vatNumber);
    // CodFiscNumerico returns a bool. Each row fixes, by trimming, the digit set and the empty
    // case, when input is routed to the numeric branch.
    QCOMPARE(CodFiscNumerico(text), vatNumber);
}

// The tests need no application object or event loop. The generated moc file is included because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestChecks)
#include "tst_checks.moc"
