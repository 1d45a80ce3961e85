// The switcher link library.
