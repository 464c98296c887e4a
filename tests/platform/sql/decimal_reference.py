#!/usr/bin/env python3
"""Reference results of NUMBER operations, worked out with Python's decimal.

Usage: decimal_reference.py SEED COUNT [conversions]

Draws COUNT cases from random.Random(SEED) and writes one line per case,
fields separated by tabs (with "conversions", the cases of the implicit
conversions described at the end):

    ID  OP  A  B  N  EXPECTED

A and B are operands as plain decimals ("-0.00125", "98765432109876543210"),
N a small whole number (an exponent, a number of decimals) or empty, and
EXPECTED the text Oracle's TO_CHAR gives the result with the decimal
character "," (",5", "-12,25", "0"); for a comparison six letters, T or F,
for <, <=, =, <>, >=, > in that order. An INTEGER case expects the stored
value's text, a space, and the six letters of it compared with B.

Results are exact and then rounded half away from zero (ROUND_HALF_UP) to
38 significant digits. Left out, because Oracle's own result is not fixed
there:
  - exact results of 39 or 40 significant digits: Oracle's NUMBER keeps 38
    to 40 digits, as the base-100 digits of the result fall;
  - roundings on a knife edge: where rounding first to 39 or 40 digits and
    then to 38 would give another 38 digits than rounding once;
  - AVG whose exact sum has more than 38 digits: Oracle's running sum is a
    NUMBER of 38 to 40 digits;
  - MOD whose whole quotient has more than 38 digits, or whose quotient
    rounded to 38 to 40 digits has another whole part than the exact one:
    Oracle takes TRUNC(m / n) of its rounded quotient;
  - results of 1E125 or more (a numeric overflow, an error and not a value,
    and the digits near the top of the range) and between 1E-132 and 1E-129
    (next to the smallest number, 1E-130; below it the result is 0);
  - values stored into a column whose precision they pass (ORA-01438).

The conversions are of texts and numbers or dates where they meet, in a
session whose decimal character is "," and whose date format is
"DD/MM/YYYY". Each line is

    ID  OP  T  B  X  EXPECTED

T a text (a number's, or a date's in the session's format), B a number or
empty, X a number format model or a moment "DD/MM/YYYY HH24:MI:SS" or
empty, and EXPECTED:
  - TEXT_COMPARE: the six letters of T against B (T read as a number), a
    space, and the six letters of B against T;
  - DECODE: Y or N for DECODE(T, B, ...) (compared as numbers, in the type
    of the search value B), then Y or N for DECODE(B, T, ...) (compared as
    texts, B written as TO_CHAR writes it);
  - GREATEST: GREATEST(T, B) (texts, by their bytes), a space, and the text
    of LEAST(B, T) (numbers);
  - TO_NUMBER: the text of TO_NUMBER(T, X), or ORA-01722 when T has more
    digits before or after its decimal character than X has places for;
  - MONTHS_BETWEEN: the text of MONTHS_BETWEEN(X, T), both moments: whole
    when the two are the same day of their months or both the last day,
    else the days and times of day apart over a month of 31 days, exactly
    and rounded to 38 digits;
  - DATE_COMPARE: the six letters of the moment X against the date T (its
    midnight), a space, and the six letters of T against X.
Left out: texts of numbers longer than 40 characters, where Oracle's
TO_CHAR writes scientific notation, and the cases of a number left out
above.
"""

import calendar
import datetime
import random
import sys
from decimal import ROUND_DOWN, ROUND_HALF_UP, Context, Decimal, Inexact, setcontext

DIGITS = 38
# Exact for every sum, difference and product of the operands; the
# operators work in it.
WIDE = Context(prec=400, rounding=ROUND_HALF_UP, Emax=999999, Emin=-999999)
setcontext(WIDE)

# Whole values a 64-bit or 128-bit integer holds at its limits, and the
# largest numbers of 38 digits.
LANDMARKS = [2**62, 2**63, 2**64, 2**127, 10**38 - 1, 10**38, 10**37]

# The columns a value is stored into: name, precision, scale.
COLUMNS = [("INTEGER", 38, 0), ("NUMBER38", 38, 0), ("NUMBER15_5", 15, 5),
           ("NUMBER7_M2", 7, -2), ("NUMBER18_8", 18, 8)]


def significant_digits(d):
    """The number of significant digits of an exact decimal (0 for 0)."""
    if d == 0:
        return 0
    return len(d.normalize().as_tuple().digits)


def rounded(d, digits=DIGITS):
    return Context(prec=digits, rounding=ROUND_HALF_UP, Emax=999999, Emin=-999999).plus(d)


def on_knife_edge(exact):
    once = rounded(exact)
    return rounded(rounded(exact, 39)) != once or rounded(rounded(exact, 40)) != once


def plain(d):
    """A decimal as a plain text: no exponent, no zero after the last decimal."""
    if d == 0:
        return "0"
    text = format(d.normalize(), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def oracle_text(d):
    """The text TO_CHAR gives a number, the decimal character ","."""
    text = plain(d)
    if text.startswith("0."):
        text = text[1:]
    elif text.startswith("-0."):
        text = "-" + text[2:]
    return text.replace(".", ",")


class Excluded(Exception):
    """Oracle's result is not fixed for this case (see above)."""


def checked(exact, inexact=False):
    """The 38-digit result of an exact (or, inexact, a 400-digit) value."""
    size = abs(exact)
    if size >= Decimal("1E125"):
        raise Excluded
    if size != 0 and size < Decimal("1E-129"):
        if size >= Decimal("1E-132"):
            raise Excluded
        return Decimal(0)
    if not inexact and significant_digits(exact) in (39, 40):
        raise Excluded
    if on_knife_edge(exact):
        raise Excluded
    return rounded(exact)


def shifted(coefficient, places):
    """coefficient * 10^places, exactly."""
    return Decimal(f"{coefficient}E{places}")


def exact_power(a, n):
    """a^n for n >= 0, exactly (of any number of digits)."""
    sign, digits, exponent = a.as_tuple()
    coefficient = int("".join(map(str, digits)))
    negative = sign == 1 and n % 2 == 1
    return shifted(("-" if negative else "") + str(coefficient**n), exponent * n)


def exact_quotient(a, b):
    WIDE.clear_flags()
    q = WIDE.divide(a, b)
    return q, bool(WIDE.flags[Inexact])


def comparison_letters(a, b):
    return "".join("T" if holds else "F" for holds in (a < b, a <= b, a == b, a != b, a >= b, a > b))


class Cases:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def coefficient(self, digits):
        return self.rng.randrange(10 ** (digits - 1), 10**digits)

    def operand(self, lowest=-40, highest=90, most=DIGITS):
        """1 to 38 digits, the first at a place from 10^lowest to 10^highest, or a landmark."""
        rng = self.rng
        if rng.random() < 0.25:
            value = Decimal(rng.choice(LANDMARKS))
            offset = rng.choice(["0", "1", "-1", "0.5", "-0.5", "2", "-2", "tiny"])
            if offset == "tiny":
                value += shifted(rng.choice([1, -1]), -rng.randint(1, 18))
            else:
                value += Decimal(offset)
            value = rounded(value)
        else:
            digits = rng.randint(1, most)
            place = rng.randint(lowest, highest)
            value = shifted(self.coefficient(digits), place - digits)
        return -value if rng.random() < 0.5 else value

    def near(self, a):
        """A number next to a: equal, or apart in one of the digits 1 to 38 places below a's first."""
        rng = self.rng
        if a == 0 or rng.random() < 0.15:
            return a
        place = a.adjusted() - rng.randint(0, DIGITS - 1)
        step = shifted(rng.randint(1, 9), place)
        b = rounded(a + step if rng.random() < 0.5 else a - step)
        return b

    def narrow(self):
        """A number of at most 15 digits (held as a double)."""
        return self.operand(-20, 30, 15)

    def case(self, op):
        """(A, B, N, expected) for the operation."""
        rng = self.rng
        a = self.operand()
        if op in ("ADD", "SUB", "MUL", "DIV"):
            b = self.near(a) if rng.random() < 0.3 else self.operand()
            if op == "ADD":
                return a, b, None, checked(a + b)
            if op == "SUB":
                return a, b, None, checked(a - b)
            if op == "MUL":
                return a, b, None, checked(a * b)
            if b == 0:
                raise Excluded
            q, inexact = exact_quotient(a, b)
            return a, b, None, checked(q, inexact)
        if op == "MOD":
            b = self.operand() if rng.random() < 0.97 else Decimal(0)
            if b == 0:
                return a, b, None, a
            q, inexact = exact_quotient(a, b)
            whole = q.to_integral_value(rounding=ROUND_DOWN)
            if significant_digits(whole) > DIGITS:
                raise Excluded
            for digits in (38, 39, 40):
                if rounded(q, digits).to_integral_value(rounding=ROUND_DOWN) != whole:
                    raise Excluded
            return a, b, None, checked(a - b * whole)
        if op == "POWER":
            n = rng.randint(-40, 40)
            # A base whose power stays within the range.
            reach = 124 // max(abs(n), 1)
            a = self.operand(-reach, max(reach, -reach + 1))
            if a == 0 and n < 0:
                raise Excluded
            exact = exact_power(a, abs(n))
            inexact = False
            if n < 0:
                exact, inexact = exact_quotient(Decimal(1), exact)
            return a, None, n, checked(exact, inexact)
        if op in ("ROUND", "TRUNC"):
            # Often exactly where the last of 38 digits is dropped.
            scale = -a.as_tuple().exponent
            n = scale - rng.randint(0, 40)
            places = shifted(1, -n)
            mode = ROUND_HALF_UP if op == "ROUND" else ROUND_DOWN
            return a, None, n, checked(a.quantize(places, rounding=mode))
        if op == "AVG":
            if rng.random() < 0.5:
                a = Decimal(rng.choice(LANDMARKS[:3]) + rng.randint(-40, 40))
                b = a + rng.randint(-40, 40)
                a, b = rounded(a), rounded(b)
            else:
                b = self.near(a) if rng.random() < 0.5 else self.operand()
            if significant_digits(a + b) > DIGITS:
                raise Excluded
            q, inexact = exact_quotient(a + b, Decimal(2))
            return a, b, None, checked(q, inexact)
        if op == "COMPARE":
            b = self.near(a)
            return a, b, None, comparison_letters(a, b)
        if op == "LITERALS":
            # A literal held as a double against one of more digits next to it.
            a = self.narrow()
            b = self.near(a)
            if rng.random() < 0.5:
                a, b = b, a
            return a, b, None, comparison_letters(a, b)
        for name, precision, scale in COLUMNS:
            if op == name:
                a = self.operand(-12, precision - scale + 1)
                kept = a.quantize(shifted(1, -scale), rounding=ROUND_HALF_UP)
                if kept != 0 and kept.adjusted() + 1 > precision - scale:
                    raise Excluded
                if name != "INTEGER":
                    return a, None, None, oracle_text(kept)
                b = self.near(kept)
                return a, b, None, oracle_text(kept) + " " + comparison_letters(kept, b)
        raise ValueError(op)


OPERATIONS = ["ADD", "SUB", "MUL", "DIV", "MOD", "POWER", "ROUND", "TRUNC", "AVG", "COMPARE", "LITERALS"] + [
    name for name, _, _ in COLUMNS]



CONVERSIONS = ["TEXT_COMPARE", "DECODE", "GREATEST", "TO_NUMBER", "MONTHS_BETWEEN", "DATE_COMPARE"]
# The text of a number Oracle's TO_CHAR writes without scientific notation.
LONGEST_NUMBER_TEXT = 40
MONTH_SECONDS = 31 * 86400


def digits_around_decimal(text):
    """The digits of a number's text before and after its decimal character."""
    whole, _, fraction = text.lstrip("+-").partition(",")
    return len(whole), len(fraction)


def moment_text(moment):
    return moment.strftime("%d/%m/%Y %H:%M:%S")


class Conversions(Cases):
    def number(self):
        """An operand whose text Oracle writes in full."""
        a = self.operand(-20, 30)
        if len(oracle_text(a)) > LONGEST_NUMBER_TEXT:
            raise Excluded
        return a

    def number_text(self, a):
        """A text that reads as a: as TO_CHAR writes it, or with zeros before or after, or a plus sign."""
        rng = self.rng
        text = oracle_text(a)
        sign = "-" if text.startswith("-") else ""
        body = text[len(sign):]
        choice = rng.randrange(4)
        if choice == 1:
            body = "0" * rng.randint(1, 3) + body
        elif choice == 2:
            body += ("" if "," in body else ",") + "0" * rng.randint(1, 3)
        elif choice == 3 and not sign:
            sign = "+"
        return sign + body

    def moment(self):
        rng = self.rng
        day = datetime.date(1701, 1, 1) + datetime.timedelta(days=rng.randrange(500 * 366))
        return datetime.datetime(day.year, day.month, day.day) + datetime.timedelta(seconds=rng.randrange(86400))

    def moment_near(self, m):
        """Another moment: often the same day of the month, or the last day of its month."""
        rng = self.rng
        other = self.moment() if rng.random() < 0.4 else m + datetime.timedelta(days=rng.randint(-70, 70),
                                                                              seconds=rng.randrange(86400))
        choice = rng.randrange(4)
        if choice == 0 and m.day <= 28:
            other = other.replace(day=m.day)
        elif choice == 1:
            other = other.replace(day=calendar.monthrange(other.year, other.month)[1])
        return other

    def case(self, op):
        """(T, B, X, expected) for the conversion."""
        rng = self.rng
        if op in ("TEXT_COMPARE", "DECODE", "GREATEST"):
            a = self.number()
            b = self.near(a) if rng.random() < 0.7 else self.number()
            if len(oracle_text(b)) > LONGEST_NUMBER_TEXT:
                raise Excluded
            t = self.number_text(a)
            if op == "TEXT_COMPARE":
                return t, b, None, comparison_letters(a, b) + " " + comparison_letters(b, a)
            if op == "DECODE":
                return t, b, None, ("Y" if a == b else "N") + ("Y" if t == oracle_text(b) else "N")
            return t, b, None, max(t, oracle_text(b)) + " " + oracle_text(min(a, b))
        if op == "TO_NUMBER":
            a = self.operand(-12, 20, 24)
            t = oracle_text(a)
            if rng.random() < 0.3:
                t += ("" if "," in t else ",") + "0" * rng.randint(1, 2)
            whole, fraction = digits_around_decimal(t)
            places = max(whole + rng.randint(-2, 2), 1)
            decimals = max(fraction + rng.randint(-2, 2), 0)
            first = "0" if rng.random() < 0.3 else "9"
            model = first + "9" * (places - 1) + ("D" + "9" * decimals if decimals else "")
            fits = whole <= places and fraction <= decimals
            return t, None, model, oracle_text(a) if fits else "ORA-01722"
        if op == "MONTHS_BETWEEN":
            later = self.moment()
            earlier = self.moment_near(later)
            months = (later.year - earlier.year) * 12 + later.month - earlier.month
            last = [m.day == calendar.monthrange(m.year, m.month)[1] for m in (later, earlier)]
            if later.day == earlier.day or all(last):
                return moment_text(earlier), None, moment_text(later), Decimal(months)

            def seconds(m):
                return m.day * 86400 + m.hour * 3600 + m.minute * 60 + m.second

            q, inexact = exact_quotient(Decimal(months * MONTH_SECONDS + seconds(later) - seconds(earlier)),
                                        Decimal(MONTH_SECONDS))
            return moment_text(earlier), None, moment_text(later), checked(q, inexact)
        if op == "DATE_COMPARE":
            m = self.moment()
            day = m.date() + datetime.timedelta(days=rng.choice([0, 0, 0, 1, -1, rng.randint(-400, 400)]))
            midnight = datetime.datetime(day.year, day.month, day.day)
            if rng.random() < 0.2:
                m = midnight
            return (day.strftime("%d/%m/%Y"), None, moment_text(m),
                    comparison_letters(m, midnight) + " " + comparison_letters(midnight, m))
        raise ValueError(op)


def write(cases, operations, count, first_field):
    """COUNT lines of cases drawn among the operations; first_field writes A (or T)."""
    case_id = 0
    while case_id < count:
        op = cases.rng.choice(operations)
        try:
            a, b, n, expected = cases.case(op)
        except Excluded:
            continue
        case_id += 1
        if isinstance(expected, Decimal):
            expected = oracle_text(expected)
        fields = [str(case_id), op, first_field(a), "" if b is None else plain(b), "" if n is None else str(n),
                  expected]
        sys.stdout.write("\t".join(fields) + "\n")


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    if sys.argv[3:] == ["conversions"]:
        write(Conversions(seed), CONVERSIONS, count, str)
    else:
        write(Cases(seed), OPERATIONS, count, plain)


if __name__ == "__main__":
    main()
