"""Reads an iCalendar file with Python's icalendar and prints what its events hold, one line
each, sorted: SUMMARY|DTSTART|DTEND|every occurrence of the weekly rule. Then one line per UID,
"UID <uid>". Exits 1 when the file is not a calendar, an event has a time zone or a UID repeats.
"""
import sys

import icalendar
from dateutil.rrule import rrulestr


def main(path):
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    lines, uids = [], []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        if getattr(start, "tzinfo", None) is not None:
            print("an event has a time zone", file=sys.stderr)
            return 1
        end = event.decoded("DTEND").isoformat() if "DTEND" in event else ""
        rule = event["RRULE"].to_ical().decode()
        if not rule.startswith("FREQ=WEEKLY;"):
            print("not a weekly rule: " + rule, file=sys.stderr)
            return 1
        dates = [d.isoformat() for d in rrulestr(rule, dtstart=start)]
        lines.append("|".join([str(event["SUMMARY"]), start.isoformat(), end, ",".join(dates)]))
        uids.append(str(event["UID"]))
    if len(set(uids)) != len(uids):
        print("a UID twice", file=sys.stderr)
        return 1
    for line in sorted(lines):
        print(line)
    for uid in sorted(uids):
        print("UID " + uid)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
